/*
 * Builds the update dialog and the report dialog on one prompt layer, and stores the nodes and
 * texts that the event handlers fill and show.
 */
#include "core/ui/kit/Dialog.h"
#include "screens/menu/BuildUpdateScreen.h"
#include "screens/menu/VersionTiles.h"

namespace mg {

void BuildUpdateScreen::Build() {
    using namespace kit;
    auto layer = Layer(GetNode(), UILayer::Prompt, 2);
    // OnPressUpdate is static and can be passed as it is, whereas the other buttons need a lambda
    // that captures this.
    auto update = Dialog(layer, {"New Version"_t,
                                 "icons/upgrade",
                                 "A new version of the game is out. Please update to keep playing."_t,
                                 {{"Close", "Later"_t, ButtonStyle::Neutral, [this] { CloseScreen(); }},
                                  {"ConfirmQuitToStore", "Update"_t, ButtonStyle::Confirm, OnPressUpdate}}});
    m_ScreenGroup = update.root;
    // The order matters: both are UIText pointers, so swapping them would still compile but put
    // each number on the other's tile.
    std::tie(m_CurrentVersionText, m_LatestVersionText) = VersionTiles(update.body);

    auto report = Dialog(layer, {"Oops!"_t,
                                 "icons/warning",
                                 "Something went wrong. Would you send us a report?"_t,
                                 {{"Close", "Later"_t, ButtonStyle::Neutral, [this] { CloseReportErrorScreen(); }},
                                  {"Report", "Send"_t, ButtonStyle::Confirm, [this] { OnPressReportError(); }}}});
    m_ReportErrorScreen = report.root;
}

}  // namespace mg
