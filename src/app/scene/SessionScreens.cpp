#include "app/scene/SceneParts.h"
#include "core/player/GameInstance.h"
#include "online/backend/BackendLogin.h"
#include "online/backend/UpdatingServerScreen.h"
#include "online/services/GameServiceManager.h"
#include "screens/menu/AccountLinkingErrorPromptScreen.h"
#include "screens/menu/LoadingScreen.h"
#include "screens/menu/NoInternetConnectionScreen.h"

namespace mg {
namespace {

// Stands in for the shop game mode's scene start until the shop is there.
class SceneStart : public Component {
    void Start() override {
        GameInstance::m_IsGameRestarting = false;
        if (BackendLogin::m_IsRestarting) GameServiceManager::GameServiceCheck();
        BackendLogin::OnSceneStart();
    }
};

}  // namespace

// They hang outside the interface, whose hit tests a drag switches off: these must cover the game at all times.
void AddSessionScreens(SceneParts& scene) {
    scene.root.Spawn<SceneStart>("SceneStart");
    scene.root.Spawn<UpdatingServerScreen>("UpdatingServerScreen");
    scene.root.Spawn<LoadingScreen>("LoadingScreen");
    scene.root.Spawn<NoInternetConnectionScreen>("NoInternetConnectionScreen");
    scene.root.Spawn<AccountLinkingErrorPromptScreen>("AccountLinkingErrorPromptScreen");
}

}  // namespace mg
