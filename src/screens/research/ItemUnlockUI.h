/*
 * Keeps a copy of one item's level, limit and cost beside the widgets that display them. Init must
 * hand over the list before a press can be passed on, and SetObjectInfo must run before the
 * getters mean anything. The copy does not follow player state by itself: RefreshUI reads it all
 * again, while EvaluateEnoughResources renews only the deny reason.
 */
#pragma once

// One item's card in the research list: what its next level takes, and what stands in the way. Its node is named after
// the item, such as "Row_BasicCardPack".

#include "core/content/DenyAction.h"
#include "core/content/ShopEnums.h"
#include "engine/scene/Node.h"
#include "screens/upgrade/UpgradeCost.h"

namespace mg {

class CostRow;
class ItemUnlockSliderScreen;
class UIImage;
class UIText;

class ItemUnlockUI final : public Component {
public:
    // Keeps a plain pointer and owns nothing, so the list has to outlive its cards.
    void Init(ItemUnlockSliderScreen& itemUnlockScreen) { m_ItemUnlockScreen = &itemUnlockScreen; }
    void SetObjectInfo(EItemType itemType);
    void RefreshUI() { SetObjectInfo(m_ItemType); }
    void EvaluateEnoughResources();

    void OnPressButton();
    void OnPressInfoButton();

    // True on a card that has not been evaluated yet, since the reason starts as None.
    bool CanUpgrade() const { return m_CannotUpgradeReasonIndex == EDenyActionIndex::None; }
    EDenyActionIndex GetDenyActionIndex() const { return m_CannotUpgradeReasonIndex; }
    BigNumberValue GetMoneyCost() const { return m_Cost.money; }
    int GetFameCost() const { return m_Cost.fame; }
    int GetGemCost() const { return m_Cost.gems; }
    int GetMainCounterLevelRequirement() const { return m_Cost.mainCounterLevel; }
    int GetLevel() const { return m_CurrentLevel; }
    int GetMaxLevel() const;
    EItemType GetItemType() const { return m_ItemType; }

private:
    void Build() override;
    void ShowLevel();
    void ShowDenyReason();

    ItemUnlockSliderScreen* m_ItemUnlockScreen = nullptr;
    UIImage* m_Image = nullptr;
    Node* m_HaventUnlockImage = nullptr;
    UIText* m_NameText = nullptr;
    Node* m_LevelGrp = nullptr;
    UIText* m_LevelText = nullptr;
    Node* m_TimeGrp = nullptr;
    UIText* m_TimeDescriptionText = nullptr;
    UIText* m_BuildTimeText = nullptr;
    Node* m_CostGrp = nullptr;
    CostRow* m_CostRow = nullptr;
    Node* m_CannotBuildBtn = nullptr;
    UIText* m_UpgradeMainCounterLevelText = nullptr;
    Node* m_MaxLevelText = nullptr;

    EItemType m_ItemType = EItemType::None;
    int m_CurrentLevel = 0;
    int m_MaxLevel = 0;
    // The price of leaving m_CurrentLevel, gems included, as it stood at the last SetObjectInfo.
    UpgradeCost m_Cost;
    EDenyActionIndex m_CannotUpgradeReasonIndex = EDenyActionIndex::None;
};

}  // namespace mg
