/*
 * Builds the offline dialog with a waiting note where the answers would be, and keeps its root for
 * the connection logic to show and hide.
 */
#include "core/ui/kit/Containers.h"
#include "core/ui/kit/Dialog.h"
#include "screens/menu/NoInternetConnectionScreen.h"

namespace mg {

void NoInternetConnectionScreen::Build() {
    using namespace kit;
    auto dialog = Dialog(
        Layer(GetNode(), UILayer::System),
        {"No Connection"_t, "icons/offline", "The server cannot be reached. Please check your internet connection."_t});
    m_ScreenGroup = dialog.root;
    Waiting(dialog.answers, "Trying again..."_t);
}

}  // namespace mg
