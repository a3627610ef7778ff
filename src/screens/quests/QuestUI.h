#pragma once

// One quest in the list, named such as "Row_CustomerVisit": the progress towards its current goal, the claim of the
// reward, and the achievements that its levels earn.

#include <vector>

#include "core/content/Achievements.h"
#include "core/content/QuestData.h"
#include "core/ui/kit/Buttons.h"
#include "core/ui/kit/Figures.h"
#include "online/backend/CallJournal.h"

namespace mg {

class ObjectLevels;
class QuestIcon;
class QuestScreen;
struct CBackendEvent_ServerQuestCompleteCallback;

class QuestUI final : public Component {
public:
    void SetupQuest(QuestScreen& questScreen, const QuestData& questData);
    void UpdateUI();
    // The same, with the objects' levels read once for the whole list.
    void UpdateUI(const ObjectLevels& levels);
    void OnPressClaim();

    bool CanClaimQuestReward() const { return m_CanClaim && !m_IsCompleted; }
    // From 0 to 1; 0 once every level is claimed.
    float GetGoalPercent() const { return m_IsCompleted ? 0 : m_ProgressBarFill->Value(); }
    int GetCurrentAmount() const { return m_CurrentAmount; }
    int GetTargetAmount() const { return m_GoalAmount; }
    const QuestData& GetQuestData() const { return m_CurrentQuestData; }

    // A quest's gems, claimed: the quest and the level that the claim ends.
    static constexpr std::string_view kPaidReward = "QuestReward";
    static void ApplyPaidReward(const PaidOutcome& outcome, const std::vector<int>& args, bool mirrorsGems);

    void EvaluateAchievement() const;
    // What is to be reported when `level` levels are claimed and, with `isDone`, the next goal is reached as well.
    static std::vector<EAchievementID> GetFinishedAchievementIDList(EQuestType questType, int level, bool isDone);

    kit::PushButton* m_ClaimRewardBtn = nullptr;

private:
    void Build() override;
    void ShowState();
    void QuestCompleteCallback(const CBackendEvent_ServerQuestCompleteCallback& answer);
    int& SavedLevel() const;

    QuestScreen* m_QuestScreen = nullptr;
    Node* m_FinishedQuestBtn = nullptr;
    Node* m_ClaimableGlow = nullptr;
    QuestIcon* m_Icon = nullptr;
    kit::Bar* m_ProgressBarFill = nullptr;
    UIText* m_TitleText = nullptr;
    UIText* m_DescriptionText = nullptr;
    UIText* m_GoalPercentText = nullptr;
    kit::PriceTag* m_GemGainText = nullptr;

    QuestData m_CurrentQuestData;
    // No level until the row is first shown.
    int m_CurrentQuestLevel = -1;
    int m_CurrentAmount = 0;
    int m_GoalAmount = 0;
    int m_GemGainAmount = 1;
    bool m_IsCompleted = false;
    bool m_CanClaim = false;
};

}  // namespace mg
