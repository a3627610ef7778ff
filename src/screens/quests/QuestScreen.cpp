/*
 * Keeps the quest list current and leads the player to rewards. Init binds one pooled row to each
 * enabled quest, and that order is the index shared by the scores, the target strips and
 * OpenScreenAndScrollToUIIndex. A refresh updates the rows first, then the claim count and the
 * strips, which both read from them. Opening the page refreshes too, and may scroll to the first
 * claimable reward.
 */
#include "screens/quests/QuestScreen.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/content/GameContent.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/FlowEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/ui/IndicatorManager.h"
#include "engine/base/Time.h"
#include "online/services/AchievementManager.h"
#include "screens/build/CountBadge.h"
#include "screens/quests/QuestSubject.h"
#include "screens/quests/QuestUI.h"
#include "screens/quests/TargetTodoUI.h"

namespace mg {
namespace {

// A fallback for progress that raises none of the events listened to.
constexpr float kRefreshSeconds = 30;
constexpr float kArrowOffset = 110, kArrowScale = 0.6f;

void PointAtClaimButton(const QuestUI& row) {
    // The page stays active when it is left, and with it the arrow of the last visit.
    IndicatorManager::HideAllIndicator();
    IndicatorManager::ShowArrowIndicator(row.m_ClaimRewardBtn->GetNode(), kArrowOffset, kArrowScale);
}

}  // namespace

int QuestScreen::GetCurrentAmount(EQuestType questType) { return ProgressOf(SubjectOf(questType)); }

// Adds one listener for each type in the list, each with its own instance of OnProgress, so a new
// trigger only needs its type added to the call.
template <class... Records>
void QuestScreen::RefreshOn() {
    (CEventManager::AddListener(this, &QuestScreen::OnProgress<Records>), ...);
}

void QuestScreen::OnEnable() {
    GenericSliderScreen::OnEnable();
    RefreshOn<CEventPlayer_OnShelfLevelUp, CEventPlayer_OnRestockerLevelUp, CEventPlayer_OnItemLevelUp,
              CEventPlayer_AddCoin, CEventPlayer_AddFame, CEventPlayer_TutorialFinished>();
    CEventManager::AddListener(this, &QuestScreen::OnGameServiceLogin);
}

void QuestScreen::Init() {
    GenericSliderScreen::Init();
    // Init can run more than once, and the rows are bound only the first time.
    if (m_ActiveQuestUIList.empty()) {
        const std::vector<QuestUI*> pool = CastUIListTo<QuestUI>();
        for (const QuestData& quest : GameContent::Get().stock.m_QuestDataList) {
            if (quest.isDisabled) continue;
            // The index counts bound rows, not quests: if the second of three quests is disabled,
            // the third takes row 1.
            QuestUI* row = pool.at(m_ActiveQuestUIList.size());
            row->SetupQuest(*this, quest);
            ShowRow(row->GetNode());
            m_ActiveQuestUIList.push_back(row);
        }
    }
    RefreshQuestProgress();
}

void QuestScreen::Update() {
    GenericSliderScreen::Update();
    m_RefreshTimer += Time::Delta();
    if (m_RefreshTimer > kRefreshSeconds) RefreshQuestProgress();
}

void QuestScreen::RefreshQuestProgress() {
    // Reset here and not in Update, so a refresh from any source starts the wait afresh.
    m_RefreshTimer = 0;
    // Built once and passed to every row, so that all are measured against the same levels.
    const ObjectLevels levels;
    for (QuestUI* row : m_ActiveQuestUIList) row->UpdateUI(levels);
    EvaluateNotificationCount();
    FillTargetStrips();
}

void QuestScreen::EvaluateNotificationCount() {
    m_NotificationGrp->SetCount(std::ranges::count_if(m_ActiveQuestUIList, &QuestUI::CanClaimQuestReward));
}

// Gives each strip the best quest left, then zeroes its score. Scores of 0.2, 0.9 and 0.5 with two
// strips yield quest 1, then quest 2. Strips for which no score above zero remains are hidden.
void QuestScreen::FillTargetStrips() {
    std::vector<float> scores;
    for (const QuestUI* row : m_ActiveQuestUIList) scores.push_back(row->GetGoalPercent());
    for (TargetTodoUI* strip : m_TargetTodoUIList) {
        // The first of equals.
        const auto best = std::ranges::max_element(scores);
        const bool hasQuest = best != scores.end() && *best > 0;
        strip->GetNode().SetActive(hasQuest);
        if (!hasQuest) continue;
        const int index = best - scores.begin();
        strip->ShowUI(*m_ActiveQuestUIList[index], index);
        *best = 0;
    }
}

void QuestScreen::OnOpenScreen() {
    GenericSliderScreen::OnOpenScreen();
    RefreshQuestProgress();
    const auto claimable = std::ranges::find_if(m_ActiveQuestUIList, &QuestUI::CanClaimQuestReward);
    // The flag is off when a particular quest was asked for; pointing at the first claimable one
    // would then compete with it.
    if (!m_CanShowArrowIndicator || claimable == m_ActiveQuestUIList.end()) return;
    ScrollToUI((*claimable)->GetNode(), false, 0);
    PointAtClaimButton(**claimable);
}

void QuestScreen::OnCloseScreen() {
    // Back to the default, so the next ordinary opening may point at a reward again.
    m_CanShowArrowIndicator = true;
    GenericSliderScreen::OnCloseScreen();
}

void QuestScreen::OpenScreenAndScrollToUIIndex(int index) {
    // Must come before OpenScreen, because OnOpenScreen reads it.
    m_CanShowArrowIndicator = false;
    OpenScreen();
    // The index is the one given to the strip in FillTargetStrips; one out of range throws.
    const QuestUI& row = *m_ActiveQuestUIList.at(index);
    ScrollToUIDelayed(row.GetNode(), false, 0);
    PointAtClaimButton(row);
}

// What was earned while signed out.
void QuestScreen::OnGameServiceLogin(const CEventPlayer_OnGameServiceLoginSuccess&) {
    for (const QuestUI* row : m_ActiveQuestUIList) row->EvaluateAchievement();
}

void QuestScreen::OnPressShowAchievement() {
    SoundManager::GenericConfirm();
    AchievementManager::ShowAchievementsUI();
}

}  // namespace mg
