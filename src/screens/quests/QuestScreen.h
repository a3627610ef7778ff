#pragma once

// The list of quests. Open or not, it follows their progress, counts the rewards that wait, and puts the two quests
// that are nearest to their goals on the shop page's target strips.

#include <array>
#include <vector>

#include "core/content/QuestEnums.h"
#include "core/ui/GenericSliderScreen.h"

namespace mg {

class CountBadge;
class QuestUI;
class TargetTodoUI;
struct CEventPlayer_OnGameServiceLoginSuccess;

class QuestScreen final : public GenericSliderScreen {
public:
    static int GetCurrentAmount(EQuestType questType);

    void RefreshQuestProgress();
    void EvaluateNotificationCount();
    // Also points at that row's claim button.
    void OpenScreenAndScrollToUIIndex(int index);
    void OnPressShowAchievement();

    // The rows in use, in the order shown.
    std::vector<QuestUI*> m_ActiveQuestUIList;
    // The scene sets these.
    CountBadge* m_NotificationGrp = nullptr;
    std::array<TargetTodoUI*, 2> m_TargetTodoUIList{};

private:
    void Build() override;
    void OnEnable() override;
    void Update() override;
    void Init() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;

    template <class... Records>
    void RefreshOn();
    template <class Record>
    void OnProgress(const Record&) {
        RefreshQuestProgress();
    }
    void OnGameServiceLogin(const CEventPlayer_OnGameServiceLoginSuccess&);
    void FillTargetStrips();

    bool m_CanShowArrowIndicator = true;
    float m_RefreshTimer = 0;
};

}  // namespace mg
