/*
 * Builds two nested dialogs, one to enter the name and one to confirm it, and binds their buttons
 * to the screen's handlers.
 */
#include "core/ui/kit/Dialog.h"
#include "core/ui/kit/Kit.h"
#include "screens/settings/PlayerRenameUI.h"
#include "screens/settings/StartPlayerNameScreen.h"

namespace mg {

void StartPlayerNameScreen::Build() {
    using namespace kit;
    auto ask = Dialog(Layer(GetNode(), UILayer::Prompt, -1),
                      {"Name Your Shop"_t,
                       "icons/shop",
                       "It goes on your shop's sign and on the leaderboard."_t,
                       {{"ConfirmName", "Done"_t, ButtonStyle::Confirm, [this] { OnPressConfirmName(); }}}});
    m_ScreenGroup = ask.root;
    // The rename control sits in the dialog's body; CloseScreen calls on it when the name is
    // invalid.
    m_RenameUI = Make<PlayerRenameUI>(ask.body, "Rename");

    // A child of the entry dialog, so it can be closed while the entry stays open.
    auto confirm =
        Dialog(m_ScreenGroup, {"Name Your Shop"_t,
                               "icons/shop",
                               "Open your shop under this name?"_t,
                               {{"No", "No"_t, ButtonStyle::Neutral, [this] { OnPressConfirmScreenNo(); }},
                                {"Yes", "Yes"_t, ButtonStyle::Confirm, [this] { OnPressConfirmScreenYes(); }}}});
    m_ConfirmGroup = confirm.root;
    // Left empty here; ShowName fills it.
    m_ConfirmName = Label(confirm.body, TextStyle::Title).Tint(Palette::Brand).OneLine();
}

}  // namespace mg
