/*
 * Builds the two dialogs on one shared prompt layer and keeps their root nodes, which the event
 * handlers switch on and CloseScreen switches off.
 */
#include "core/ui/kit/Containers.h"
#include "core/ui/kit/Dialog.h"
#include "screens/menu/AccountLinkingErrorPromptScreen.h"

namespace mg {

void AccountLinkingErrorPromptScreen::Build() {
    using namespace kit;
    auto layer = Layer(GetNode(), UILayer::Prompt, 1);
    // The button callbacks capture this, so the dialogs must not be pressed once the component is
    // gone.
    auto device = Dialog(layer, {"Already Linked"_t,
                                 "icons/phone",
                                 "This device is linked to another shop. Link it to this shop instead?"_t,
                                 {{"Cancel", "Cancel"_t, ButtonStyle::Neutral, [this] { OnPressCancelLinkDevice(); }},
                                  {"Link", "Link"_t, ButtonStyle::Confirm, [this] { OnPressForceLinkDevice(); }}}});
    m_DeviceAlreadyLinkedPrompt = device.root;

    // Both buttons here end in a sign-out from the game service: Cancel at once, Switch only after
    // the save that the text promises.
    auto account = Dialog(
        layer, {"Already Linked"_t,
                "icons/cloud",
                "This game account already has a shop. Switch to it? Your current shop is saved to the cloud first."_t,
                {{"Cancel", "Cancel"_t, ButtonStyle::Neutral, [this] { OnPressCancelSwitchGameServiceAccount(); }},
                 {"Switch", "Switch"_t, ButtonStyle::Confirm, [this] { OnPressLLoginToOtherGameServiceAccount(); }}}});
    m_GameServiceAlreadyLinkedPrompt = account.root;
}

}  // namespace mg
