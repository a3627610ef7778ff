/*
 * Keeps one quest row in step with the saved level and the measured progress, and handles its
 * claim. SetupQuest has to come first, since it binds the screen and the quest that the other
 * methods rely on. UpdateUI then derives goal, reward and claim state, and calls ShowState to
 * redraw when level or amount has changed. A claim goes to the server from OnPressClaim;
 * ApplyPaidReward is what raises the saved level, while QuestCompleteCallback shows the gems and
 * has the list refreshed.
 */
#include "screens/quests/QuestUI.h"

#include <algorithm>

#include "core/events/CEventManager.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/ui/IndicatorManager.h"
#include "online/backend/BackendLogin.h"
#include "online/backend/UpdatingServerScreen.h"
#include "online/services/AchievementManager.h"
#include "screens/hud/CurrencyParticleSpawnerManager.h"
#include "screens/quests/QuestIcon.h"
#include "screens/quests/QuestScreen.h"
#include "screens/quests/QuestSubject.h"

namespace mg {
namespace {

constexpr int kPointsPerGem = 15;

// Rounded up, but only a goal that is reached shows 100.
int PercentOf(std::int64_t progress, std::int64_t goal) {
    // 1 of 300 gives 399 / 300 = 1, so a start is visible; 299 of 300 rounds up to 100 and is held
    // at 99. The 64-bit parameters keep 100 * progress from overflowing an int.
    return progress >= goal ? 100 : std::clamp<std::int64_t>((100 * progress + goal - 1) / goal, 0, 99);
}

// levelRequirement is the achievement's place in the chain. At level 2, places 0 and 1 are
// reported if not yet marked finished, place 2 if its goal is reached, and place 3 not at all.
bool CheckHasFinishedAchievement(EAchievementID id, int currentLevel, int levelRequirement, bool isDone) {
    if (currentLevel == levelRequirement) return isDone;
    return currentLevel > levelRequirement && !CPlayerData::m_AchievementFinishedList.at(Ordinal(id));
}

}  // namespace

void QuestUI::SetupQuest(QuestScreen& questScreen, const QuestData& questData) {
    m_QuestScreen = &questScreen;
    m_CurrentQuestData = questData;
    GetNode().SetName("Row_" + EnumName(questData.questType));
    m_Icon->Show(questData);
    m_TitleText->SetText(questData.name);
    // Goes before EvaluateAchievement, which reads the level and claim state that this sets.
    UpdateUI();
    EvaluateAchievement();
}

int& QuestUI::SavedLevel() const { return CPlayerData::m_QuestLevelList.at(Ordinal(m_CurrentQuestData.questType)); }

void QuestUI::UpdateUI() { UpdateUI(ObjectLevels()); }

void QuestUI::UpdateUI(const ObjectLevels& levels) {
    const QuestData& quest = m_CurrentQuestData;
    // Never below 0, so it differs from the -1 a new row starts with, and the first update always
    // draws.
    const int level = std::max(SavedLevel(), 0);
    const int lastLevel = std::ssize(quest.amountRequiredList) - 1;
    // The saved level counts claimed goals and so is the index of the next one. With three goals,
    // level 3 means completed, and the index stays at 2. The goal list must not be empty, and the
    // gem list needs an entry for each goal.
    m_IsCompleted = level > lastLevel;
    m_GoalAmount = quest.amountRequiredList[std::min(level, lastLevel)];
    m_GemGainAmount = quest.gemRewardAmount[std::min(level, lastLevel)];
    // A completed quest is not measured but shown as full. That makes m_CanClaim true as well,
    // which is why CanClaimQuestReward also checks m_IsCompleted.
    const int progress = m_IsCompleted ? m_GoalAmount : ProgressOf(SubjectOf(quest.questType), levels);
    m_CanClaim = progress >= m_GoalAmount;

    // Every sale refreshes every row, and most of them have not moved.
    if (level != m_CurrentQuestLevel || progress != m_CurrentAmount) {
        m_CurrentQuestLevel = level;
        m_CurrentAmount = progress;
        ShowState();
    }
    // Outside the check for changes, so a claimable row tries again at each refresh if
    // achievements could not be updated before.
    if (CanClaimQuestReward()) EvaluateAchievement();
}

void QuestUI::ShowState() {
    m_GemGainText->Set("+" + GroupDigits(m_GemGainAmount));
    m_DescriptionText->SetText(m_CurrentQuestData.description, m_GoalAmount);
    m_ProgressBarFill->m_Text->SetText(fmt::format("{}/{}", GroupDigits(m_CurrentAmount), GroupDigits(m_GoalAmount)));
    m_ProgressBarFill->SetValue(static_cast<float>(m_CurrentAmount) / m_GoalAmount);
    m_GoalPercentText->SetText(fmt::format("{}%", PercentOf(m_CurrentAmount, m_GoalAmount)));
    m_ClaimRewardBtn->SetInteractable(m_CanClaim);
    m_ClaimRewardBtn->GetNode().SetActive(!m_IsCompleted);
    m_FinishedQuestBtn->SetActive(m_IsCompleted);
    m_ClaimableGlow->SetActive(CanClaimQuestReward());
}

void QuestUI::OnPressClaim() {
    if (!CanClaimQuestReward() || UpdatingServerScreen::Instance()->m_IsActive) return;
    const PaidEffect effect{std::string(kPaidReward), {Ordinal(m_CurrentQuestData.questType), SavedLevel()}};
    BackendLogin::Server_ValidateQuestCompleted(m_GemGainAmount, effect,
                                                {this, [this](const auto& answer) { QuestCompleteCallback(answer); }});
}

void QuestUI::QuestCompleteCallback(const CBackendEvent_ServerQuestCompleteCallback& answer) {
    if (!answer.m_IsSuccess) return;
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, answer.m_GemAmount);
    m_QuestScreen->RefreshQuestProgress();
    IndicatorManager::HideAllIndicator();
}

// Static, and works from player data and `args` alone, so no row has to exist.
void QuestUI::ApplyPaidReward(const PaidOutcome& outcome, const std::vector<int>& args, bool mirrorsGems) {
    if (mirrorsGems) CEventManager::QueueEvent(CEventPlayer_AddGem(outcome.gems, true));
    int& level = CPlayerData::m_QuestLevelList.at(args.at(0));
    // Raises the level once per claim: for a claim made at level 2, the first run makes it 3, and
    // a second run finds 3 and stops here.
    if (level != args.at(1)) return;
    ++level;
    // 10 gems add 150 points. Level and points both change before the save, so that it holds them
    // together.
    CPlayerData::AddGlobalPointCache(kPointsPerGem * outcome.gems);
    CGameManager::Instance()->SaveGameData(false);
    BackendLogin::ReleaseCloudFileLock();
    CGameManager::SaveGameToCloud();
}

void QuestUI::EvaluateAchievement() const {
    if (!AchievementManager::CanUpdateAchievement()) return;
    for (EAchievementID id :
         GetFinishedAchievementIDList(m_CurrentQuestData.questType, m_CurrentQuestLevel, m_CanClaim)) {
        AchievementManager::UpdateAchievement(id, 100, true);
    }
}

std::vector<EAchievementID> QuestUI::GetFinishedAchievementIDList(EQuestType questType, int level, bool isDone) {
    std::vector<EAchievementID> finished;
    for (int levelRequirement = 0; EAchievementID id : AchievementChain(questType)) {
        if (CheckHasFinishedAchievement(id, level, levelRequirement++, isDone)) finished.push_back(id);
    }
    return finished;
}

}  // namespace mg
