/*
 * Builds the achievements sheet, hidden at first: a trophy with the progress bar on top and the
 * scrolling list below.
 */
#include "core/content/Achievements.h"
#include "core/ui/kit/Kit.h"
#include "core/ui/kit/ScrollList.h"
#include "screens/quests/AchievementUI.h"
#include "screens/quests/AchievementsScreen.h"

namespace mg {

void AchievementsScreen::Build() {
    using namespace kit;
    auto sheet = Sheet(Layer(GetNode(), UILayer::Screen), "Achievements"_t, [this] { CloseScreen(); });
    m_ScreenGroup = sheet.root.Hidden();

    auto total = Row(sheet.body, {.gap = 24, .padding = {12, 0}});
    Icon(total, "icons/trophy", 96);
    m_EarnedBar = ProgressBar(total, Palette::Coins, 60).Grow();

    // One row for each enum value, so Show has enough rows as long as no achievement is listed
    // twice.
    const int count = std::ssize(EnumValues<EAchievementID>());
    ScrollList<AchievementUI>(Inset(Column(sheet.body, {.padding = {18, 6}})).Grow(), *this,
                              {.rows = count, .gap = 18});
}

}  // namespace mg
