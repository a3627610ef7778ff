#include "core/ui/IndicatorManager.h"

namespace mg {

void ArrowIndicatorUI::SetPosY(float posYOffset) {
    const Vec3 position = m_ArrowTransformGrp->LocalPosition();
    m_ArrowTransformGrp->SetLocalPosition({position.x, posYOffset, position.z});
}

void ArrowIndicatorUI::SetScale(float scale) { m_ArrowTransformGrp->SetLocalScale(scale); }

void IndicatorManager::Awake() {
    if (!KeepFirstInstance()) return;
    m_ArrowIndicatorUIList.resize(kArrowCount);
    for (auto& arrow : m_ArrowIndicatorUIList) ReturnToPool(arrow);
}

void IndicatorManager::Update() {
    for (auto& arrow : m_ArrowIndicatorUIList) {
        if (!arrow || !arrow->GetNode().IsActiveInHierarchy()) ReturnToPool(arrow);
    }
}

void IndicatorManager::ShowArrowIndicator(Node& parent, float posYOffset, float scale) {
    IndicatorManager* manager = Instance();
    if (!manager) return;
    for (ArrowIndicatorUI* arrow : manager->m_ArrowIndicatorUIList) {
        if (!arrow || arrow->GetNode().IsActiveSelf()) continue;
        arrow->SetPosY(posYOffset);
        arrow->SetScale(scale);
        arrow->GetNode().SetParent(parent);
        arrow->GetNode().SetActive(true);
        return;
    }
}

void IndicatorManager::HideAllIndicator() {
    IndicatorManager* manager = Instance();
    if (!manager) return;
    for (auto& arrow : manager->m_ArrowIndicatorUIList) manager->ReturnToPool(arrow);
}

void IndicatorManager::ReturnToPool(Handle<ArrowIndicatorUI>& arrow) {
    // An arrow is destroyed with what it points at, as on a scene load.
    if (!arrow) arrow = GetNode().Spawn<ArrowIndicatorUI>("HintArrow");
    arrow->GetNode().SetActive(false);
    arrow->GetNode().SetParent(GetNode());
}

}  // namespace mg
