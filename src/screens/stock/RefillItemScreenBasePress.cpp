/*
 * Carries out a tap or a held press on a slot. The press down records the item and the direction
 * and finds the slots to change; each step then moves m_ItemChangeAmount units through StepAdd or
 * StepRemove, and the amount grows with the total moved. A redraw during the press goes through
 * ResolvePress, because the slot pointers kept between steps may by then show another item. A step
 * that uses up the stock or the room ends the press itself.
 */
#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "screens/stock/RefillItemButtonBase.h"
#include "screens/stock/RefillItemScreenBase.h"
#include "shop/ShopGameMode.h"

namespace mg {
namespace {

// Once a press has moved this many first steps, its step is this many times the first.
struct StepGrowth {
    int moved, factor;
};
// With a base of 10, a press steps by 100 once it has moved 300 units, by 1000 from 3000 and by
// 10000 from 30000. Keep the rows in rising order, since GrowStep lets the last row that matches
// win.
constexpr StepGrowth kStepGrowth[] = {{30, 10}, {300, 100}, {3000, 1000}};
constexpr float kStepVolume = 0.5f;

}  // namespace

void RefillItemScreenBase::OnShelfItemButtonDown(bool isItemAdd, EItemType itemType) {
    m_IsItemAdd = isItemAdd;
    m_CurrentSelectedItemType = itemType;
    // The two fields are set first because IsPressAllowed reads them. A refused press leaves
    // before OnButtonDown, so no hold begins.
    if (!IsPressAllowed()) return;
    OnButtonDown(isItemAdd, itemType);
    // The last press may have left a grown step, or one cut down to the stock or room that
    // remained.
    m_ItemChangeAmount = m_ItemChangeAmountBase;
    m_TotalItemChangeAmount = 0;
    ResolvePress();
}

bool RefillItemScreenBase::IsPressAllowed() const {
    return m_IsItemAdd ? CanAddItem(m_CurrentSelectedItemType) : CanRemoveItem(m_CurrentSelectedItemType);
}

void RefillItemScreenBase::RefreshUnderPress() {
    RefreshUI();
    if (IsButtonDown()) ResolvePress();
}

void RefillItemScreenBase::ResolvePress() {
    m_CurrentPressRefillSlot = FindSlot(m_ShelfRefillItemButtonList, m_CurrentSelectedItemType);
    m_CurrentPressRemoveSlot = FindSlot(m_ShelfRemoveItemButtonList, m_CurrentSelectedItemType);
    // A customer may have bought the last unit from under the finger.
    const bool isGone = !m_IsItemAdd && !m_CurrentPressRemoveSlot;
    if (isGone || !IsPressAllowed()) return OnShelfItemButtonAreaExit();
    if (m_IsItemAdd) ResolveAddPress();
}

void RefillItemScreenBase::ResolveAddPress() {
    const int room = m_MaxCapacity - m_CurrentCapacity;
    // The first test is needed for an item of weight 0, which the second would let into a full
    // container, as 0 < 0 is false.
    if (room <= 0 || room < InventoryBase::GetItemWeight(m_CurrentSelectedItemType)) {
        return OnPlaceItemWarning(Warning::CapacityMaxed);
    }
    if (GetPlaceableItemAmount(m_CurrentSelectedItemType) < 1) return OnPlaceItemWarning(Warning::NoStock);
    if (m_CurrentPressRemoveSlot) return;

    // A type not yet on top borrows the first hidden slot and shows 0 units there until a step
    // adds some.
    const auto freeSlot = std::ranges::find_if_not(m_ShelfRemoveItemButtonList, &RefillItemButtonBase::IsShown);
    if (freeSlot == m_ShelfRemoveItemButtonList.end()) return OnPlaceItemWarning(Warning::NoFreeSlot);
    m_CurrentPressRemoveSlot = *freeSlot;
    m_CurrentPressRemoveSlot->SetItemAmount(m_CurrentSelectedItemType, 0);
    m_CurrentPressRemoveSlot->GetNode().SetActive(true);
    m_EmptyHint->SetActive(false);
}

void RefillItemScreenBase::OnPressItemButton() {
    // An order can be paid for and sent while a button is held.
    if (!IsPressAllowed()) return RefreshUnderPress();
    if (!(m_IsItemAdd ? StepAdd() : StepRemove())) return;
    SoundManager::GenericConfirm(kStepVolume);
    // The step methods have cut m_ItemChangeAmount to what really moved, so the total counts true
    // units.
    m_TotalItemChangeAmount += m_ItemChangeAmount;
    GrowStep();
}

void RefillItemScreenBase::GrowStep() {
    for (const auto [moved, factor] : kStepGrowth) {
        if (m_TotalItemChangeAmount >= moved * m_ItemChangeAmountBase) {
            m_ItemChangeAmount = factor * m_ItemChangeAmountBase;
        }
    }
}

bool RefillItemScreenBase::StepAdd() {
    const int placeable = GetPlaceableItemAmount(m_CurrentSelectedItemType);
    const int room = m_MaxCapacity - m_CurrentCapacity;
    // A warning from ResolveAddPress does not end the press, so stock, room and slot are tested
    // again here.
    if (placeable <= 0 || room <= 0 || !m_CurrentPressRemoveSlot) {
        OnPlaceItemWarning(placeable <= 0 ? Warning::NoStock
                           : room <= 0    ? Warning::CapacityMaxed
                                          : Warning::NoFreeSlot);
        return false;
    }

    if (m_ItemChangeAmount >= placeable) {
        m_ItemChangeAmount = placeable;
        OnShelfItemButtonAreaExit();
    }
    // Whole units only: 10 units of weight 4 into a room of 25 are cut to 25 / 4 = 6. Room is
    // above 0 here, so a weight of 0 fails the comparison and the division is not reached.
    if (const int weight = InventoryBase::GetItemWeight(m_CurrentSelectedItemType);
        m_ItemChangeAmount * weight >= room) {
        m_ItemChangeAmount = room / weight;
        OnShelfItemButtonAreaExit();
    }
    // A room smaller than one unit, such as 3 for a weight of 4, gives 0.
    if (m_ItemChangeAmount == 0) return false;

    if (m_CurrentPressRefillSlot) m_CurrentPressRefillSlot->MinusItemAmount(m_ItemChangeAmount);
    m_CurrentPressRemoveSlot->AddItemAmount(m_ItemChangeAmount);
    OnItemAdded();
    OnTopItemAmountChanged(m_ItemChangeAmount, m_CurrentSelectedItemType);
    return true;
}

bool RefillItemScreenBase::StepRemove() {
    // Needs a remove slot; ResolvePress ends a removal that has none.
    const bool takesAll = m_ItemChangeAmount >= m_CurrentPressRemoveSlot->GetAmount();
    if (takesAll) {
        m_ItemChangeAmount = m_CurrentPressRemoveSlot->GetAmount();
        OnShelfItemButtonAreaExit();
    }

    if (m_CurrentPressRefillSlot) m_CurrentPressRefillSlot->AddItemAmount(m_ItemChangeAmount);
    m_CurrentPressRemoveSlot->MinusItemAmount(m_ItemChangeAmount);
    OnItemRemoved();
    OnTopItemAmountChanged(-m_ItemChangeAmount, m_CurrentSelectedItemType);
    // The emptied slot has to go and the later ones move up. This must follow OnItemRemoved, since
    // the redraw reads the list afresh.
    if (takesAll) RefreshUI();
    return true;
}

void RefillItemScreenBase::OnPlaceItemWarning(Warning warningIndex) {
    switch (warningIndex) {
        case Warning::NoStock:
            Log::Message("No more item in inventory");
            return OnItemNotEnough(m_CurrentSelectedItemType);
        case Warning::CapacityMaxed: return Log::Message("Capacity maxed");
        case Warning::NoFreeSlot: return Log::Message("Max item type variety reached on top");
    }
}

void RefillItemScreenBase::OnPressLockedItemButton(EItemType itemType) {
    Log::Message("need to unlock item first : {}", EnumName(itemType));
    ShopGameMode::OpenUnlockItemScreen(itemType);
}

}  // namespace mg
