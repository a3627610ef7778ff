#include "core/ui/kit/Kit.h"
#include "screens/menu/AccountLinkingErrorPromptScreen.h"

namespace mg {

using namespace kit;

namespace {

Node* Prompt(Parent layer, std::string_view sprite, const Term& question, const Term& answer, Action onAgree,
             Action onCancel) {
    auto popup = Popup(layer, "Already Linked"_t);
    Icon(popup.body, sprite, 216);
    Label(popup.body, question);
    auto buttons = Row(popup.body, {.gap = 24});
    Button(buttons, "Cancel"_t, ButtonStyle::Neutral, std::move(onCancel)).Named("Cancel").Grow();
    Button(buttons, answer, ButtonStyle::Confirm, std::move(onAgree)).Named("Confirm").Grow();
    return popup.root.Hidden();
}

}  // namespace

void AccountLinkingErrorPromptScreen::Build() {
    auto layer = Layer(GetNode(), UILayer::Prompt, 1);
    m_DeviceAlreadyLinkedPrompt = Prompt(
        layer, "icons/phone", "This device is linked to another shop. Link it to this shop instead?"_t, "Link"_t,
        [this] { OnPressForceLinkDevice(); }, [this] { OnPressCancelLinkDevice(); });
    m_GameServiceAlreadyLinkedPrompt = Prompt(
        layer, "icons/cloud",
        "This game account already has a shop. Switch to it? Your current shop is saved to the cloud first."_t,
        "Switch"_t, [this] { OnPressLLoginToOtherGameServiceAccount(); },
        [this] { OnPressCancelSwitchGameServiceAccount(); });
}

}  // namespace mg
