/*
 * Builds the list's panel at the top right, hidden, with a heading, a close button, a notice for
 * an empty list and all its entries.
 */
#include "core/ui/kit/Kit.h"
#include "screens/build/BuildProgressListScreen.h"

namespace mg {

void BuildProgressListScreen::Build() {
    using namespace kit;
    constexpr int kOverResearchList = 5;
    // More than the builders and the research can keep going.
    constexpr int kEntries = 8;

    auto area = SafeArea(Layer(GetNode(), UILayer::Screen, kOverResearchList), {24, kTopBarHeight, 24, 0});
    auto panel = Panel(Column(area, {.gap = 12, .padding = 18})).Width(588).At(Anchor::TopRight).Pivot(1, 1);
    // Opening and closing switch this panel, not the component's own node.
    m_ScreenGrp = panel.Named("ScreenGroup").Hidden();
    panel.GetNode().Add<PopIn>();

    auto heading = Row(panel, {.gap = 12});
    Icon(heading, "icons/builder", 84);
    Label(heading, "In Progress"_t, TextStyle::Heading).OneLine().AlignLeft().Grow();
    CloseButton(heading, [this] { CloseScreen(); });

    auto empty = Inset(Stack(panel, 24));
    Label(empty, "Nothing is being built right now."_t, TextStyle::Quiet);
    m_EmptyGrp = empty;
    // OpenScreen fills these entries and makes no new ones, so their number caps the jobs shown: a
    // ninth would be left out.
    for (int i = 0; i < kEntries; ++i) {
        m_BuildProgressUIList.push_back(Make<BuildProgressUI>(panel, fmt::format("Job{}", i), *this).Hidden());
    }
}

}  // namespace mg
