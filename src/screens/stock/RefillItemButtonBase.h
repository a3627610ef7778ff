#pragma once

// One item slot of a stocking screen. An add slot offers an item, and a remove slot holds what is on the shelf or in
// the order. Its node is named after both, such as "Add_BasicCardPack".

#include "core/content/ShopEnums.h"
#include "core/money/BigNumberValue.h"
#include "engine/scene/Node.h"

namespace mg {

class RefillItemScreenBase;
class UIImage;
class UIText;

class RefillItemButtonBase : public Component {
public:
    explicit RefillItemButtonBase(bool isAdd) : m_IsAdd(isAdd) {}

    void SetUIInfo(bool isAdd, RefillItemScreenBase& screen);
    void SetItemAmount(EItemType itemType, int amount);
    void AddItemAmount(int amount) { ShowAmount(m_Amount + amount); }
    void MinusItemAmount(int amount) { ShowAmount(m_Amount - amount); }
    virtual void SetPriceText();
    void SetPlusMinusVisibility(bool visible);
    void SetAmountTextVisibility(bool visible);

    EItemType GetItemType() const { return m_ItemType; }
    int GetAmount() const { return m_Amount; }
    bool IsShown() const { return GetNode().IsActiveSelf(); }

    void OnButtonDown();
    void OnButtonUp();
    // A finger that slips off goes on holding.
    void OnButtonAreaExit() {}

protected:
    virtual void EvaluateShowPriceOrWeight();
    void ShowPrice(BigNumberValue price);

    RefillItemScreenBase* m_ShelfScreen = nullptr;
    UIText* m_PriceText = nullptr;

private:
    void Build() override;
    void BuildAddSlot();
    void BuildRemoveSlot();
    void ShowAmount(int amount);

    bool m_IsAdd;
    Node* m_WeightGrp = nullptr;
    Node* m_PlusMinusGrp = nullptr;
    Node* m_LockGrp = nullptr;
    UIText* m_WeightText = nullptr;
    UIText* m_AmountText = nullptr;
    UIImage* m_ItemImage = nullptr;
    EItemType m_ItemType = EItemType::None;
    int m_Amount = 0;
    bool m_IsLocked = false;
};

// Its price is what a unit sells for on the shown shelf.
class ShelfRefillItemButton final : public RefillItemButtonBase {
public:
    using RefillItemButtonBase::RefillItemButtonBase;
    void SetPriceText() override;
};

// Its price is what a unit costs to order, and an add slot shows it too.
class RestockRefillItemButton final : public RefillItemButtonBase {
public:
    using RefillItemButtonBase::RefillItemButtonBase;
    void SetPriceText() override;

private:
    void EvaluateShowPriceOrWeight() override;
};

}  // namespace mg
