/*
 * Lays out the notice pop-up: a title, a spotlit tile and the OK button that leads on to the next
 * notice or closes.
 */
#include "core/ui/GenericObjectDisplayUI.h"
#include "core/ui/kit/Kit.h"
#include "screens/upgrade/UpgradeCompleteScreen.h"

namespace mg {

void UpgradeCompleteScreen::Build() {
    using namespace kit;
    auto popup = Popup(Layer(GetNode(), UILayer::Notice, -2), "Good News!"_t);
    // Starts hidden; ShowScreen activates this same node.
    m_ScreenGroup = popup.root.Hidden();
    m_Anim = popup.panel.Width(840).GetNode().Get<PopIn>();
    m_UnlockedBuildingDisplayUI = Make<GenericObjectDisplayUI>(Spotlight(popup.body, 720), "Tile", 336.f).Width(504);
    Button(Row(popup.body), "OK"_t, ButtonStyle::Confirm, [this] { OnPressCloseScreen(); }).Named("OK").Width(480);
}

}  // namespace mg
