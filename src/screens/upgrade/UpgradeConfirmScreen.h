#pragma once

// The base of the pop-ups that sell one more level of an object, a vehicle or an item. It shows the offer and what
// stands in its way, takes the payment and answers each refusal. When every builder is busy it offers the instant
// finish, and confirms by itself once that has freed one. A screen gives its own deny tests and starts its own job:
//
//     ShowSubject(data); ShowOffer(data, level); /* fill the bars */ EvaluateEnoughResources(); OpenScreen();

#include "screens/upgrade/DenyTests.h"
#include "screens/upgrade/SubjectScreen.h"

namespace mg {

class CostRow;
struct CEventPlayer_BuilderCountUpdated;
struct CEventPlayer_OnCloseGemInstantUpgradeScreen;

class UpgradeConfirmScreen : public SubjectScreen {
public:
    void EvaluateEnoughResources();
    void OnPressConfirmUpgrade();

    EDenyActionIndex m_CannotUpgradeReasonIndex = EDenyActionIndex::None;

protected:
    // For Build, after BuildSubject and the screen's own additions: the notice, the wait and the button "Confirm".
    void BuildOffer(kit::Parent body);

    template <class Data>
    void ShowOffer(const Data& data, int level) {
        ShowOffer(UpgradeCost::At(data, level), data.GetUpgradeTime(level), level, data.GetMaxLevel());
    }
    void ShowOffer(const UpgradeCost& cost, int seconds, int level, int maxLevel);
    bool IsMaxLevel() const { return m_Level >= m_MaxLevel; }

    // DenyTests(m_Cost), in the screen's own order.
    virtual EDenyActionIndex FindDenyReason() = 0;
    // The price has been paid: start the job and close.
    virtual void StartUpgrade() = 0;

    void OnEnable() override;
    void OnCloseScreen() override;

    UpgradeCost m_Cost;
    int m_Level = 0;
    int m_MaxLevel = 0;

private:
    void ShowRefusal();
    void OnBuilderCountUpdated(const CEventPlayer_BuilderCountUpdated&);
    void OnCloseGemInstantUpgradeScreen(const CEventPlayer_OnCloseGemInstantUpgradeScreen&);

    UIText* m_UpgradeTimeText = nullptr;
    CostRow* m_CostRow = nullptr;
    // Says "Unlock" at level 0, and turns grey when paying would not help.
    kit::PushButton* m_ConfirmBtn = nullptr;
    Node* m_NoticeGrp = nullptr;
    UIText* m_NoticeText = nullptr;
    bool m_IsWaitingGemInstantUpgrade = false;
};

}  // namespace mg
