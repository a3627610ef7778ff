/*
 * Hands out pop-ups and ticks them every frame, the free ones too, which return at once.
 * GetWorldUI takes the first that is not active or adds one, and EndPopup makes it free again, so
 * the list grows only when none is free.
 */
#include "shop/restock/RestockFinishPopupWorldUIManager.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "shop/restock/RestockFinishPopupUI.h"

namespace mg {

RestockFinishPopupUI& RestockFinishPopupWorldUIManager::GetWorldUI() {
    RestockFinishPopupWorldUIManager& pool = *Instance();
    const auto free = std::ranges::find(pool.m_WorldUIList, false, &RestockFinishPopupUI::IsActive);
    RestockFinishPopupUI& popup = free != pool.m_WorldUIList.end() ? **free : pool.AddUIPrefab();
    popup.SetIsActive();
    return popup;
}

RestockFinishPopupUI& RestockFinishPopupWorldUIManager::AddUIPrefab() {
    Node& node = GetNode().AddChild(fmt::format("RestockFinishPopupUI{}", m_WorldUIList.size()));
    node.SetActive(false);
    return *m_WorldUIList.emplace_back(&node.Add<RestockFinishPopupUI>());
}

void RestockFinishPopupWorldUIManager::Update() {
    for (RestockFinishPopupUI* popup : m_WorldUIList) popup->ManualTick(Time::Delta());
}

}  // namespace mg
