#pragma once

// One item as a list row, in the warehouse or on a shelf, with a button that names a fixed amount to move. No screen
// uses it: the stocking screens have slots.

#include "core/content/ShopEnums.h"
#include "engine/scene/Node.h"

namespace mg {

class UIImage;
class UIText;

class ShelfItemUI final : public Component {
public:
    ShelfItemUI(EItemType itemType, int amount) : m_ItemType(itemType), m_Amount(amount) {}

    // As a row of the warehouse, and of a shelf.
    void LoadAmount();
    void LoadAmountOnShelf();
    void UpdateAddAmountUI();
    void SetAutoManagerEditMode(bool isEditMode);

    int m_AddAmount = 100;
    // Each level moves ten times as much as the one before.
    int m_CurrentShelfAddItemAmountLevel = 0;
    bool m_IsAdding = true;
    bool m_CanAutoRestock = true;

private:
    void Build() override;
    void Load(bool isAdding);

    EItemType m_ItemType;
    int m_Amount;
    UIImage* m_Icon = nullptr;
    UIText* m_NameText = nullptr;
    UIText* m_AmountText = nullptr;
    UIText* m_AddAmountText = nullptr;
    UIText* m_ReduceAmountText = nullptr;
    Node* m_AddButton = nullptr;
    Node* m_ReduceButton = nullptr;
    Node* m_TickImage = nullptr;
    Node* m_EditModeShowGrp = nullptr;
    Node* m_EditModeHideGrp = nullptr;
};

}  // namespace mg
