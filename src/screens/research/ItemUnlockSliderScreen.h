#pragma once

// The research list: a card for each item under a panel for the one research that may run at a time. Shown or not, it
// runs that research (ItemUnlockSliderScreenResearch.cpp).

#include <vector>

#include "core/content/ShopEnums.h"
#include "core/ports/TimeAwayReceiver.h"
#include "core/ui/GenericSliderScreen.h"
#include "core/ui/kit/Figures.h"
#include "online/backend/CallJournal.h"
#include "shop/offline/ports/ResearchNews.h"
#include "shop/ports/ResearchList.h"

namespace mg {

class ItemUnlockUI;
struct ItemData;

class ItemUnlockSliderScreen final : public GenericSliderScreen,
                                     public ResearchList,
                                     public ResearchTimeAway,
                                     public ResearchNews {
public:
    // The small progress panel and the badge are shown on the shop page, at the button that opens the list.
    explicit ItemUnlockSliderScreen(Node& researchButton) : m_ResearchButton(researchButton) {}

    // For anything but `None`, scrolls to that item and points at it.
    void OpenObjectScreen(EItemType gotoObject) override;
    void CloseIfOpen() override;
    void OnObjectSelected(EItemType itemType, ItemUnlockUI& selectedItemUnlockUI);
    ItemUnlockUI* GetCurrentItemUnlockUI() const { return m_SelectedItemUnlockUI; }
    void RefreshUI();
    // Takes up the research that player state holds, and shows it.
    void EvaluateUnlockingState();

    // Researches the selected item. The caller has paid.
    void StartUpgrade();
    void AddUpgradeTimer(int time, bool isOfflineAdd);
    void OnPressUseGemInstantFinish();
    int GetInstantCompleteGemCost() const;
    // A finish paid for with gems: the item and the level that it ends.
    static constexpr std::string_view kPaidFinish = "FinishResearch";
    static void ApplyPaidFinish(const PaidOutcome& outcome, const std::vector<int>& args, bool mirrorsGems);
    static bool IsPaidFinishDue(const std::vector<int>& args);
    void EvaluatePushNotification() const;

    void EvaluateOfflineTimePassed(int timePassed) override;
    void ResetUpgradedState() override { m_IsItemUpgradedDuringOffline = false; }
    bool IsItemUpgradedDuringOffline() const override { return m_IsItemUpgradedDuringOffline; }

    // The cards on show, in order.
    std::vector<ItemUnlockUI*> m_ActiveLocalUIList;

private:
    void Build() override;
    void BuildResearchPanel(kit::Parent slot);
    void BuildIdlePanel(kit::Parent slot);
    void BuildMiniPanel();
    void Start() override;
    void Update() override;
    void Init() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;

    void ShowResearch();
    void UpdateUpgradeTimer(int timePassed, int totalTime);
    void UpdateGemCostText();
    Routine FollowFunds();
    void EvaluateHasUpgrade();

    void StepResearch();
    void CompleteResearch(bool isOfflineAdd);
    void EvaluateAddGlobalPoint() const;

    Node& m_ResearchButton;
    std::vector<ItemUnlockUI*> m_BuildObjectUIList;
    Node* m_VerticalLayoutGrp2 = nullptr;
    Node* m_UnlockingGrp = nullptr;
    Node* m_NotUnlockingGrp = nullptr;
    Node* m_MiniUnlockingGrp = nullptr;
    Node* m_NotificationImage = nullptr;
    UIText* m_UpgradingCaptionText = nullptr;
    UIText* m_UpgradingLevelText = nullptr;
    UIText* m_UpgradingNameText = nullptr;
    UIText* m_UpgradingPriceIncreaseText = nullptr;
    kit::PriceTag* m_InstantUpgradeGemAmount = nullptr;
    UIImage* m_UpgradeItemImage = nullptr;
    UIImage* m_UpgradeItemImageMini = nullptr;
    kit::Bar* m_UpgradeBar = nullptr;
    kit::Bar* m_UpgradeBarMini = nullptr;

    EItemType m_SelectedItemIndex = EItemType::None;
    ItemUnlockUI* m_SelectedItemUnlockUI = nullptr;

    bool m_IsUpgrading = false;
    const ItemData* m_ItemData = nullptr;
    // The level that is being left.
    int m_ItemLevel = 0;
    int m_UpgradeTimePassed = 0;
    int m_UpgradeTime = -1;
    float m_Timer = 0;
    int m_GemCost = 10000;
    bool m_IsItemUpgradedDuringOffline = false;
};

}  // namespace mg
