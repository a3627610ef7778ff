#pragma once

// The gems that the server gives once a day: a button on the shop page while they wait, and the pop-up that claims
// them.

#include "core/ui/ShopHold.h"
#include "engine/scene/Node.h"
#include "online/backend/CallJournal.h"

namespace mg {

struct CBackendEvent_FinishBackendDataLoading;
struct CBackendEvent_NewDayCallback;
struct CBackendEvent_ServerClaimDailyRewardCallback;
struct CEventPlayer_FinishedOstrelWatchAd;
struct CEventPlayer_OnPressBackButton;
struct CEventPlayer_TutorialFinished;

class DailyRewardScreen final : public Component {
public:
    explicit DailyRewardScreen(Node& buttonPlace) : m_ButtonPlace(buttonPlace) {}

    // Only while online, and while a claim is open.
    void OpenScreen();
    void CloseScreen();
    void OnPressClaimReward();
    void OnPressWatchAd();

    static constexpr std::string_view kPaidReward = "DailyReward";
    static void ApplyPaidReward(const PaidOutcome& outcome, const std::vector<int>& args, bool mirrorsGems);

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) { ShowButtonIfDue(); }
    void NewDayCallback(const CBackendEvent_NewDayCallback&) { ShowButtonIfDue(); }
    void OnTutorialFinished(const CEventPlayer_TutorialFinished&) { ShowButtonIfDue(); }
    void OnPressBackButton(const CEventPlayer_OnPressBackButton&);
    void OnFinishedOstrelWatchAd(const CEventPlayer_FinishedOstrelWatchAd& evt);
    void ServerClaimDailyRewardCallback(const CBackendEvent_ServerClaimDailyRewardCallback& answer);
    void ShowButtonIfDue();
    void SendClaim();

    Node& m_ButtonPlace;
    Node* m_ScreenGroup = nullptr;
    Node* m_DailyRewardBtn = nullptr;
    bool m_IsWatchingAd = false;
    ShopHold m_Hold;
};

}  // namespace mg
