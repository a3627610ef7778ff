#pragma once

// A strip on the shop page with a quest that is near its goal. A tap leads to the reward once the goal is reached, and
// until then to the place where progress is made.

#include <optional>
#include <string>
#include <utility>

#include "core/ui/kit/Figures.h"
#include "screens/quests/QuestSubject.h"

namespace mg {

class PlaceObjectUI;
class QuestScreen;
class QuestUI;
class ShelfScreen;

class TargetTodoUI final : public Component {
public:
    // What a strip can lead to or point at.
    struct Places {
        QuestScreen& quests;
        PlaceObjectUI& actionBar;
        ShelfScreen& refill;
        Node& leaderboardIcon;
        Node& customerMarketingIcon;
    };

    explicit TargetTodoUI(const Places& places) : m_Places(places) {}

    // `index` is the row's place in the list.
    void ShowUI(const QuestUI& questUI, int index);
    void OnPressClaim();
    void OnPressInfo();

private:
    void Build() override;
    void ShowAmounts(int current, int goal);

    void ShowShelfUpgrade(quest::Object object);
    void ShowRestockerUpgrade(quest::Vehicle vehicle);
    void ShowItemUpgrade(quest::Research research);
    void ShowSellItem(quest::Sales sales);
    void ShowCardCollect(quest::Collection collection);
    void ShowCustomer();
    void ShowLeaderboard();

    Places m_Places;
    Node* m_ClaimableGlow = nullptr;
    Node* m_ClaimableMark = nullptr;
    UIImage* m_Icon = nullptr;
    kit::Bar* m_ProgressBarFill = nullptr;
    UIText* m_TitleText = nullptr;
    // What the bar's text says, in which language; none before the first.
    std::optional<std::pair<int, int>> m_ShownAmounts;
    std::string m_ShownLanguage;
    int m_CurrentIndex = 0;
    int m_Goal = 0;
    EQuestType m_CurrentQuestType = EQuestType::None;
};

}  // namespace mg
