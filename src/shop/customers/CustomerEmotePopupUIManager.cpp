/*
 * Forwards each emote request to a pool of pop-ups and gives the pop-up it gets back the sprite
 * for that emote.
 */
#include "shop/customers/CustomerEmotePopupUIManager.h"

#include "engine/render/Sprite.h"
#include "shop/customers/CustomerEmotePopupUI.h"

namespace mg {
namespace {

constexpr int kPoolSize = 12;
constexpr float kOffsetY = 1;

}  // namespace

void CustomerEmotePopupUIManager::Build() {
    // Customers who turn away together stand close, and their faces would pile up.
    m_Popups = &GetNode().Add<FloatingPopups>(
        kPoolSize, kOffsetY, [](Node& node) { node.Add<CustomerEmotePopupUI>(); }, true);
}

void CustomerEmotePopupUIManager::ShowUI(Node& caller, Vec3 offsetPos, EEmoteType emoteType) {
    ShowSpecialEventEmote(caller, offsetPos, emoteType, 0);
}

void CustomerEmotePopupUIManager::ShowSpecialEventEmote(Node& caller, Vec3 offsetPos, EEmoteType emoteType,
                                                        float timeOffset) {
    // Show can come back with null, and then the emote is simply dropped.
    if (auto* popup = m_Popups->Show<CustomerEmotePopupUI>(caller, offsetPos, timeOffset)) {
        // The path is built from the enumerator's name, so renaming an enumerator also means
        // renaming its image under "emotes/".
        popup->ShowEmoteUI(Sprites::Get("emotes/" + EnumName(emoteType)));
    }
}

void CustomerEmotePopupUIManager::HideAllUI() { m_Popups->HideAllUI(); }

}  // namespace mg
