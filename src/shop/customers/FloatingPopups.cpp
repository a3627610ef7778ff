#include "shop/customers/FloatingPopups.h"

#include "core/ui/kit/Containers.h"
#include "engine/base/Time.h"
#include "shop/camera/GameCameraMovement.h"

namespace mg {

void FloatingPopups::Build() {
    const auto layer = kit::Layer(GetNode(), kit::UILayer::OverShop);
    for (int i = 0; i < m_Count; ++i) {
        Node& node =
            kit::Stack(layer).Named(fmt::format("Popup{}", i)).At(Anchor::Center).Pivot(0.5f, 0).Hidden().GetNode();
        m_MakePopup(node);
        m_PopupUIList.push_back(node.Get<FloatingPopup>());
    }
}

FloatingPopup* FloatingPopups::ShowFirstFree(Node& caller, Vec3 offsetPos, float timeOffset) {
    for (FloatingPopup* popup : m_PopupUIList) {
        if (popup->GetNode().IsActiveSelf()) continue;
        popup->GetNode().SetActive(true);
        Follow(m_ActivatedUIList.emplace_back(Shown{popup, caller, offsetPos + Vec3(0, m_OffsetY, 0), timeOffset}));
        return popup;
    }
    return nullptr;
}

void FloatingPopups::HideAllUI() {
    for (FloatingPopup* popup : m_PopupUIList) popup->GetNode().SetActive(false);
    m_ActivatedUIList.clear();
}

void FloatingPopups::Update() {
    for (Shown& shown : m_ActivatedUIList) {
        Follow(shown);
        shown.timer += Time::Delta();
        if (shown.timer >= kDelayHideTime && shown.popup->m_CanHide) shown.popup->GetNode().SetActive(false);
    }
    std::erase_if(m_ActivatedUIList, [](const Shown& shown) { return !shown.popup->GetNode().IsActiveSelf(); });
}

void FloatingPopups::Follow(const Shown& shown) {
    if (!shown.caller) return;
    const Vec2 point = GameCameraMovement::Instance()->GetScreenPoint(shown.caller->Position(), shown.offset);
    shown.popup->GetNode().SetPosition({point, 0});
}

}  // namespace mg
