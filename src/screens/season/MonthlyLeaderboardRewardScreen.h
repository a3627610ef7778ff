#pragma once

// Tells the player how last month's season ended, collects its reward from the backend and presents the new season.

#include "core/content/CardData.h"
#include "core/ui/ShopHold.h"
#include "engine/scene/Component.h"
#include "online/backend/CallJournal.h"

namespace mg {

class Animation;
class CardUI;
class UIText;
struct CBackendEvent_ShowNewMonthLeaderboardScreen;
struct CBackendEvent_ValidateMonthlyRewardCallback;

class MonthlyLeaderboardRewardScreen : public Component {
public:
    // A season's reward: the champion card that it brings (-1 for none), and the season that it opens.
    static constexpr std::string_view kPaidReward = "SeasonReward";
    static void ApplyPaidReward(const PaidOutcome& outcome, const std::vector<int>& args, bool mirrorsGems);

private:
    void Build() override;
    void BuildCardView(Node& layer);
    void OnEnable() override;
    void OnDisable() override;

    void ShowNewMonthLeaderboardScreen(const CBackendEvent_ShowNewMonthLeaderboardScreen& event);
    bool IsRanked() const;
    void OpenTop100();
    void OnPressCollect();
    void SendClaim();
    void ValidateMonthlyRewardCallback(const CBackendEvent_ValidateMonthlyRewardCallback& answer);
    void GrantReward(int gems);
    void OnPressViewCard();
    void CloseScreen();
    // Shows one of the three season groups, or none.
    void ShowGroup(const Node* group);

    Node* m_Top100ScreenGrp = nullptr;
    Node* m_NotTop100ScreenGrp = nullptr;
    Node* m_NewSeasonScreenGrp = nullptr;
    Node* m_ViewCardScreenGrp = nullptr;
    CardUI* m_CardReward = nullptr;
    CardUI* m_NextCardReward = nullptr;
    CardUI* m_ViewCard = nullptr;
    UIText* m_LastMonthRankText = nullptr;
    UIText* m_GemRewardText = nullptr;
    Animation* m_FoilTextAnim = nullptr;

    // Last month's.
    int m_Ranking = -1;
    int m_LeaderboardVersion = 0;
    CardData m_RewardCardData;
    int m_FailAttempt = 0;
    ShopHold m_Hold;
};

}  // namespace mg
