/*
 * Builds the quest row from left to right: the picture, a column with title, description and
 * progress, and the reward area. The widgets stored in members are the ones that SetupQuest and
 * ShowState fill later.
 */
#include "core/ui/kit/Kit.h"
#include "screens/quests/QuestIcon.h"
#include "screens/quests/QuestUI.h"

namespace mg {

void QuestUI::Build() {
    using namespace kit;
    auto row = AsRow(GetNode(), {.gap = 24, .padding = {24, 18, 24, 24}}).Height(252);
    // Spans the row and is switched by ShowState, which turns it on only while a reward can be
    // claimed.
    m_ClaimableGlow = Backdrop(row, Color::Hex(0xFFE9A8)).Margin({0, 0, 0, 6});
    Card(row);
    m_Icon = Make<QuestIcon>(row, "Picture", 180.f);

    auto words = Column(row, {.gap = 6}).Grow();
    m_TitleText = Label(words, TextStyle::Heading).OneLine().AlignLeft();
    m_DescriptionText = Label(words, TextStyle::Small).AlignLeft().Height(78);
    auto progress = Row(words, {.gap = 12});
    m_ProgressBarFill = ProgressBar(progress).Grow();
    m_GoalPercentText = Label(progress, TextStyle::Small).OneLine().AlignRight().Width(84);

    // Low in the row, which leaves room for the arrow that points at it.
    auto reward = Stack(row, {0, 60, 0, 0}).Width(216);
    auto claim = Button(reward, ButtonStyle::Confirm, [this] { OnPressClaim(); }).Named("ClaimQuest").Size(216, 144);
    m_ClaimRewardBtn = claim;
    auto face = Column(claim, {.align = Align::Center});
    Label(face, "Claim"_t, TextStyle::Small).Outlined().OneLine();
    m_GemGainText = Price(face, Currency::Gems, Surface::Button, TextStyle::Body);
    // Shares the stack with the claim button; ShowState has exactly one of the two active,
    // depending on whether the quest is completed.
    m_FinishedQuestBtn = Shape(reward, Palette::Confirm, kRound).Named("Finished").Size(108);
    Icon(m_FinishedQuestBtn, "icons/check", 72);
}

}  // namespace mg
