/*
 * Fills an item slot with its picture, weight, price and amount, and passes presses on to the
 * owning screen. SetUIInfo has to come first, because it sets the screen that presses and the
 * shelf price rely on. Subclasses change the price source through SetPriceText.
 */
#include "screens/stock/RefillItemButtonBase.h"

#include "core/content/InventoryBase.h"
#include "core/player/GameInstance.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "screens/stock/RefillItemScreenBase.h"

namespace mg {

void RefillItemButtonBase::SetUIInfo(bool isAdd, RefillItemScreenBase& screen) {
    m_IsAdd = isAdd;
    m_ShelfScreen = &screen;
    EvaluateShowPriceOrWeight();
}

void RefillItemButtonBase::EvaluateShowPriceOrWeight() {
    m_WeightGrp->SetActive(m_IsAdd);
    m_PriceText->GetNode().SetActive(!m_IsAdd);
}

void RefillItemButtonBase::SetItemAmount(EItemType itemType, int amount) {
    m_ItemType = itemType;
    // Only add slots can be locked; a remove slot keeps working whatever is unlocked.
    m_IsLocked = m_IsAdd && !InventoryBase::IsItemTypeUnlocked(itemType);
    GetNode().SetName((m_IsAdd ? "Add_" : "Remove_") + EnumName(itemType));

    m_ItemImage->m_Sprite = InventoryBase::GetItemIconSprite(itemType);
    m_WeightText->SetText(fmt::to_string(InventoryBase::GetItemWeight(itemType)));
    SetPriceText();
    ShowAmount(amount);
    m_LockGrp->SetActive(m_IsLocked);
    // Comes after m_IsLocked is set, since a locked slot keeps its plus or minus hidden even when
    // asked to show it.
    SetPlusMinusVisibility(true);
}

void RefillItemButtonBase::ShowAmount(int amount) {
    // The stored amount may go below zero while the text stops at 0: 2 minus 5 stores -3, and
    // adding 4 then shows 1.
    m_Amount = amount;
    m_AmountText->SetText(GroupDigits(std::max(amount, 0)));
}

void RefillItemButtonBase::SetPriceText() {
    ShowPrice(InventoryBase::GetItemPrice(m_ItemType, InventoryBase::kNoShelf));
}

void RefillItemButtonBase::ShowPrice(BigNumberValue price) {
    m_PriceText->SetText("$" + GameInstance::GetBigNumberValueString(price, false));
}

void RefillItemButtonBase::SetPlusMinusVisibility(bool visible) { m_PlusMinusGrp->SetActive(visible && !m_IsLocked); }

void RefillItemButtonBase::SetAmountTextVisibility(bool visible) { m_AmountText->GetNode().SetActive(visible); }

void RefillItemButtonBase::OnButtonDown() {
    if (!m_IsLocked) m_ShelfScreen->OnShelfItemButtonDown(m_IsAdd, m_ItemType);
}

void RefillItemButtonBase::OnButtonUp() {
    // A locked slot ignores the press and reports on release instead.
    if (m_IsLocked) return m_ShelfScreen->OnPressLockedItemButton(m_ItemType);
    m_ShelfScreen->OnShelfItemButtonUp();
}

void ShelfRefillItemButton::SetPriceText() {
    ShowPrice(InventoryBase::GetItemPrice(GetItemType(), m_ShelfScreen->GetCurrentSelectedShelfIndex()));
}

void RestockRefillItemButton::SetPriceText() { ShowPrice(InventoryBase::GetItemCost(GetItemType())); }

void RestockRefillItemButton::EvaluateShowPriceOrWeight() {
    RefillItemButtonBase::EvaluateShowPriceOrWeight();
    // The base hides the price on add slots, so it is switched on again afterwards, beside the
    // weight.
    m_PriceText->GetNode().SetActive(true);
}

}  // namespace mg
