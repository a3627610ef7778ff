#pragma once

// The pop-up that ends a running build or upgrade at once, for gems or for a finish-everything item. Its forced form is
// the answer when every builder is busy. During the tutorial it stays shut and confirms by itself.

#include "core/ui/kit/Figures.h"
#include "screens/upgrade/DenyTests.h"
#include "screens/upgrade/SubjectScreen.h"
#include "screens/upgrade/UpgradeJob.h"
#include "shop/ports/InstantFinish.h"

namespace mg {

class InstantGemUpgradeScreen final : public SubjectScreen, public InstantFinish {
public:
    void OpenShelfUpgradeScreen(int shelfArrayIndex, bool notEnoughBuilder, bool useMagicItem) override;
    void OpenRestockerInfoScreen(int arrayIndex, bool notEnoughBuilder, bool useMagicItem) override;

    void EvaluateEnoughResources();
    void OnPressConfirmUpgrade();
    void OnPressConfirmUpgradeWithMagicItem();
    void OnPressGetToolbox();

    // The pop-ups that may wait under this one.
    std::vector<Handle<GenericOpenCloseScreen>> m_UpgradeScreens;

private:
    void Build() override;
    void OnEnable() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;

    void Offer(const UpgradeJob& job, bool notEnoughBuilder, bool useMagicItem);
    void Finish(const UpgradeJob& job);
    void CloseIfJobIsOver();
    template <class Record>
    void OnLevelUp(const Record&) {
        CloseIfJobIsOver();
    }

    Node* m_NotAvailableToolBoxText = nullptr;
    Node* m_GetBuilderBtn = nullptr;
    Node* m_GemUpgradeBtn = nullptr;
    Node* m_MagicItemUpgradeBtn = nullptr;
    kit::PriceTag* m_GemCostText = nullptr;
    UIText* m_MagicItemCountText = nullptr;

    UpgradeJob m_Job;
    int m_GemCost = 0;
    EDenyActionIndex m_CannotUpgradeReasonIndex = EDenyActionIndex::None;
    bool m_IsNotEnoughBuilderPrompt = false;
    bool m_IsUseMagicItem = false;
};

}  // namespace mg
