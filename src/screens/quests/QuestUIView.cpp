#include "core/ui/kit/Kit.h"
#include "screens/quests/QuestIcon.h"
#include "screens/quests/QuestUI.h"

namespace mg {

void QuestUI::Build() {
    using namespace kit;
    auto row = AsRow(GetNode(), {.gap = 24, .padding = {24, 18, 24, 24}}).Height(252);
    m_ClaimableGlow = Backdrop(row, Color::Hex(0xFFE9A8)).Margin({0, 0, 0, 6});
    Card(row);
    m_Icon = Make<QuestIcon>(row, "Picture", 180.f);

    auto words = Column(row, {.gap = 6}).Grow();
    m_TitleText = Label(words, TextStyle::Heading).OneLine().AlignLeft();
    m_DescriptionText = Label(words, TextStyle::Small).AlignLeft().Height(78);
    auto progress = Row(words, {.gap = 12});
    m_ProgressBarFill = ProgressBar(progress).Grow();
    m_GoalPercentText = Label(progress, TextStyle::Small).OneLine().AlignRight().Width(84);

    auto reward = Column(row, {.gap = 12, .align = Align::Center}).Width(204);
    m_GemGainText = Price(reward, Currency::Gems);
    m_ClaimRewardBtn =
        Button(reward, "Claim"_t, ButtonStyle::Confirm, [this] { OnPressClaim(); }).Named("ClaimQuest").Size(204, 120);
    m_FinishedQuestBtn = Stack(reward).Named("Finished").Size(204, 120);
    Icon(Shape(m_FinishedQuestBtn, Palette::Confirm, kRound).Size(108), "icons/check", 72);
}

}  // namespace mg
