#include "core/ui/kit/Kit.h"
#include "screens/menu/NoInternetConnectionScreen.h"

namespace mg {

void NoInternetConnectionScreen::Build() {
    using namespace kit;
    auto popup = Popup(Layer(GetNode(), UILayer::System), "No Connection"_t);
    m_ScreenGroup = popup.root.Hidden();
    Icon(popup.body, "icons/offline", 264);
    Label(popup.body, "The server cannot be reached. Please check your internet connection."_t);
    auto waiting = Row(popup.body, {.gap = 12, .padding = 12});
    Icon(waiting, "icons/refresh", 48).Tint(Palette::QuietText).GetNode().Add<Spin>(240);
    Label(waiting, "Trying again..."_t, TextStyle::Quiet);
}

}  // namespace mg
