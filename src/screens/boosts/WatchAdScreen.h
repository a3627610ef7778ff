#pragma once

// The five boost buttons at the shop's edge. A press grants its boost at once; the button then stays away for a
// cooldown that grows with recent use. It also counts the advertisement rewards that other screens ask for.

#include <map>

#include "core/content/ShopEnums.h"
#include "core/money/BigNumberValue.h"
#include "engine/scene/Component.h"
#include "online/backend/CallJournal.h"

namespace mg {

struct CBackendEvent_FinishBackendDataLoading;
struct CBackendEvent_ValidateGemPurchaseCallback;
struct CEventPlayer_FinishedOstrelWatchAd;
struct CEventPlayer_TutorialFinished;

// Add it to the column that holds the buttons.
class WatchAdScreen : public Component {
public:
    void OpenScreen();
    void OpenReduceRestockTimeScreen();
    void OpenMoneyBoostScreen();
    void OpenGemBoostScreen();
    void OpenInventoryBoostScreen();

    // The indexes are those of AdIndex.
    void GivePowerup(int index);
    void OnCloseWatchAdScreen(int adIndex);
    void HideAdButton(int adIndex) { OnCloseWatchAdScreen(adIndex); }

    static constexpr std::string_view kPaidReward = "GemAdReward";
    static void ApplyPaidReward(const PaidOutcome& outcome, const std::vector<int>& args, bool mirrorsGems);

private:
    struct Boost {
        Node* button;
        float cooldownBase;
    };

    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) { StartAllCooldowns(); }
    void TutorialFinished(const CEventPlayer_TutorialFinished&) { StartAllCooldowns(); }
    void OnFinishedOstrelWatchAd(const CEventPlayer_FinishedOstrelWatchAd& event);

    void StartAllCooldowns();
    Routine DelayResetWatchAd(int index);
    void Grant(int index);
    static void ValidateGemPurchaseCallback(const CBackendEvent_ValidateGemPurchaseCallback& answer);

    std::map<int, Boost> m_Boosts;
    Node* m_CustomerBoostVFX = nullptr;
    Node* m_RestockTimeBoostVFX = nullptr;
    BigNumberValue m_MoneyBoostGainAmount;
    EItemType m_InventoryBoostItemType = EItemType::None;
    int m_InventoryBoostItemCount = 0;
};

}  // namespace mg
