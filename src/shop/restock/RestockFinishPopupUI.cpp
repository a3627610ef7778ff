/*
 * Steps through a vehicle's order and shows an icon and an amount for each entry. SetCaller arms
 * it, ManualTick runs its clock, ShowUI brings up the next entry, and EndPopup hides it, frees it
 * for the pool and tells the vehicle. The order stays in InventoryBase and is read anew for each
 * entry.
 */
#include "shop/restock/RestockFinishPopupUI.h"

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Node.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shop/restock/RestockerObject.h"

namespace mg {

namespace {

constexpr float kSecondsPerEntry = 1;
constexpr int kHighestChime = 10;

// Louder and higher with each position of the order.
void PlayChime(int position) {
    // ShowUI has already moved the index on, so the first entry has position 1: volume 0.16 and
    // pitch 1.1. From position 10 on they stay at 0.25 and 2.
    const int step = std::min(position, kHighestChime);
    SoundManager::PlayAudio("SFX_CustomerBuy", 0.15f + 0.01f * step, 1 + 0.1f * step);
}

}  // namespace

void RestockFinishPopupUI::UpdatePosition(Vec3 position) { GetNode().SetPosition(position); }

void RestockFinishPopupUI::SetCaller(RestockerObject& vehicle) {
    m_Caller = vehicle;
    m_CurrentListIndex = 0;
    if (InventoryBase::GetRestockQueue(vehicle.GetIndex()).itemList.empty()) return;
    // A full timer lets the next tick show the first entry without a second's wait.
    m_Timer = kSecondsPerEntry;
    m_IsShowing = true;
}

void RestockFinishPopupUI::ManualTick(float seconds) {
    if (!m_IsActive || !m_IsShowing) return;
    m_Timer += seconds;
    if (m_Timer < kSecondsPerEntry) return;
    m_Timer = 0;
    ShowUI();
}

void RestockFinishPopupUI::ShowUI() {
    if (!m_Caller) return EndPopup();
    const std::vector<ShelfStockItem>& order = InventoryBase::GetRestockQueue(m_Caller->GetIndex()).itemList;
    while (m_CurrentListIndex < std::ssize(order) && order[m_CurrentListIndex].count <= 0) ++m_CurrentListIndex;
    if (m_CurrentListIndex >= std::ssize(order)) return EndPopup();

    const ShelfStockItem& item = order[m_CurrentListIndex++];
    m_Image->m_Sprite = InventoryBase::GetItemIconSprite(item.itemType);
    m_Image->GetNode().SetLocalScale(InventoryBase::GetItemIconSpriteScale(item.itemType));
    m_AmountText->SetText("X XXX"_t, item.count);
    GetNode().SetActive(true);
    m_Anim->Replay();
    PlayChime(m_CurrentListIndex);
}

void RestockFinishPopupUI::EndPopup() {
    m_CurrentListIndex = 0;
    m_Timer = 0;
    m_IsActive = m_IsShowing = false;
    GetNode().SetActive(false);
    // Cleared before the call, so the vehicle is told only once, and finds the pop-up already
    // reset.
    if (RestockerObject* caller = std::exchange(m_Caller, nullptr)) caller->RestockPopupUIEnded();
}

}  // namespace mg
