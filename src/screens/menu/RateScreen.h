#pragma once

// Asks, once, a player who is doing well whether they enjoy the game: a yes leads to the store, a no to a mail.

#include "core/ui/ShopHold.h"
#include "engine/scene/Component.h"
#include "online/backend/CallJournal.h"

namespace mg {

struct CBackendEvent_ServerRateGameCallback;
struct CEventPlayer_OnCloseOfflineReportScreen;
struct CEventUI_OpenRateScreen;

class RateScreen : public Component {
public:
    // Only while the game is online.
    void OpenScreen();
    void CloseScreen();
    void OnPressRate();

    static constexpr std::string_view kPaidReward = "RatingReward";
    static void ApplyPaidReward(const PaidOutcome& outcome, const std::vector<int>& args, bool mirrorsGems);

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen&);
    void OnOpenRateScreen(const CEventUI_OpenRateScreen&) { OpenScreen(); }

    void GoToYesGroup();
    void GoToNoGroup();
    void ShowStep(const Node* step);
    void OnPressFeedback();
    void ServerRateGameCallback(const CBackendEvent_ServerRateGameCallback& answer);
    void GiveReward();

    Node* m_QuestionGrp = nullptr;
    Node* m_YesGrp = nullptr;
    Node* m_NoGrp = nullptr;
    bool m_IsScreenOpen = false;
    bool m_IsRateSuccess = false;
    bool m_HasGetGem = false;
    int m_GemAmount = 0;
    ShopHold m_Hold;
};

}  // namespace mg
