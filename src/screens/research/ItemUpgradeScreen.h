#pragma once

// The pop-up that sells the research of one item: its unlock, or its next level with a higher selling price.

#include "screens/upgrade/UpgradeConfirmScreen.h"
#include "shop/ports/ItemUpgradePrompt.h"

namespace mg {

class ItemUnlockSliderScreen;
struct CEventPlayer_OnItemLevelUp;
struct ItemData;

class ItemUpgradeScreen final : public UpgradeConfirmScreen, public ItemUpgradePrompt {
public:
    explicit ItemUpgradeScreen(ItemUnlockSliderScreen& researchList) : m_ItemUnlockSliderScreen(researchList) {}

    // For the item that is selected in the research list.
    void OpenUpgradeScreen(EItemType itemType) override;

private:
    void Build() override;
    void OnEnable() override;
    void OnOpenScreen() override;
    EDenyActionIndex FindDenyReason() override;
    void StartUpgrade() override;

    void OnItemLevelUp(const CEventPlayer_OnItemLevelUp&);
    void ShowItem();
    void ShowSellPrice(const ItemData& item);

    ItemUnlockSliderScreen& m_ItemUnlockSliderScreen;
    EItemType m_ItemType = EItemType::None;
};

}  // namespace mg
