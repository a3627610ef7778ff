#include "app/scene/SceneParts.h"
#include "online/backend/UpdatingServerScreen.h"
#include "screens/menu/AccountLinkingErrorPromptScreen.h"
#include "screens/menu/LoadingScreen.h"
#include "screens/menu/NoInternetConnectionScreen.h"
#include "screens/menu/UnsavedNotice.h"

namespace mg {

// They hang outside the interface, whose hit tests a drag switches off: these must cover the game at all times.
void AddSessionScreens(SceneParts& scene) {
    scene.root.Spawn<UpdatingServerScreen>("UpdatingServerScreen");
    scene.root.Spawn<LoadingScreen>("LoadingScreen");
    scene.root.Spawn<NoInternetConnectionScreen>("NoInternetConnectionScreen");
    scene.root.Spawn<AccountLinkingErrorPromptScreen>("AccountLinkingErrorPromptScreen");
    scene.root.Spawn<UnsavedNotice>("UnsavedNotice");
}

}  // namespace mg
