#pragma once

// The one-time thanks to players who were there early: gems from the backend, a special card and a trophy to place.

#include "core/ui/ShopHold.h"
#include "engine/scene/Component.h"
#include "online/backend/CallJournal.h"

namespace mg {

struct CBackendEvent_ValidateGemPurchaseCallback;

class EarlySupportRewardScreen : public Component {
public:
    void CheckOpenEarlySupportScreen();
    void OnPressClaimEarlySupporterReward();

    static constexpr std::string_view kPaidReward = "EarlySupporterReward";
    static void ApplyPaidReward(const PaidOutcome& outcome, const std::vector<int>& args, bool mirrorsGems);

private:
    void Build() override;
    void ShowEarlySupportRewardScreen();
    void CloseEarlySupportRewardScreen();
    void OnClaimEarlySupporterRewardValidated(const CBackendEvent_ValidateGemPurchaseCallback& answer);

    Node* m_ScreenGroup = nullptr;
    // Shown once a claim has failed, so that the player is not held here.
    Node* m_LaterButton = nullptr;
    ShopHold m_Hold;
};

}  // namespace mg
