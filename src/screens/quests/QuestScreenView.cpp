/*
 * Lays out the quest page: a gold achievements button, then a scroll list that fills the rest with
 * one QuestUI row per entry in the quest data.
 */
#include "core/content/GameContent.h"
#include "core/ui/kit/Kit.h"
#include "core/ui/kit/ScrollList.h"
#include "screens/quests/QuestScreen.h"
#include "screens/quests/QuestUI.h"

namespace mg {

void QuestScreen::Build() {
    using namespace kit;
    auto page = Page(GetNode(), "Quests"_t);
    m_ScreenGroup = page.root;

    auto achievements = Button(page.body, ButtonStyle::Gold, [this] { OnPressShowAchievement(); });
    Icon(achievements.Named("AchievementsButton"), "icons/trophy", 84);
    Label(achievements, "Achievements"_t, TextStyle::Heading).Outlined().OneLine();

    // Counted once, while the page is built, so the number of rows is fixed from here on.
    const int quests = std::ssize(GameContent::Get().stock.m_QuestDataList);
    ScrollList<QuestUI>(Inset(Column(page.body, {.padding = {18, 6}})).Grow(), *this, {.rows = quests, .gap = 18});
}

}  // namespace mg
