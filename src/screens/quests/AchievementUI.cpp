/*
 * Fills one achievement row, building its parts at the first Show and reusing them after that.
 */
#include "screens/quests/AchievementUI.h"

#include "core/ui/kit/Kit.h"
#include "engine/device/DeviceTypes.h"
#include "engine/render/Sprite.h"
#include "screens/quests/QuestIcon.h"

namespace mg {

// On first use: most runs never open the list.
void AchievementUI::BuildParts() {
    using namespace kit;
    auto row = AsRow(GetNode(), {.gap = 24, .padding = {18, 12, 30, 18}}).Height(180);
    // Added before the card so that it lies behind it.
    m_EarnedGlow = Backdrop(row, Color::Hex(0xFFE9A8)).Margin({0, 0, 0, 6});
    Card(row);
    m_Icon = Make<QuestIcon>(row, "Picture", 138.f);
    auto words = Column(row).Grow();
    m_TitleText = Label(words, TextStyle::Heading).OneLine().AlignLeft();
    m_DescriptionText = Label(words, TextStyle::Small).AlignLeft();
    m_Mark = Icon(row, 84);
}

void AchievementUI::Show(const AchievementRow& achievement, const QuestData& quest) {
    // The icon pointer doubles as the sign that the parts exist, so BuildParts must set it.
    if (!m_Icon) BuildParts();
    const bool isEarned = achievement.progress.IsCompleted();
    // Rows are reused for other achievements, so both states are set in full each time: an earned
    // row shows a trophy at full strength, an open one a lock at 0.45 opacity.
    m_EarnedGlow->SetActive(isEarned);
    m_Icon->Show(quest);
    m_TitleText->SetText(achievement.description.title);
    m_DescriptionText->SetText(achievement.description.description);
    m_Mark->m_Sprite = Sprites::Get(isEarned ? "icons/trophy" : "icons/lock");
    m_Mark->m_Color = kWhite.WithAlpha(isEarned ? 1 : 0.45f);
}

}  // namespace mg
