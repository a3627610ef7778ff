/*
 * Draws a round badge that fits its number and takes part in the layout while there is something
 * to count.
 */
#include "screens/build/CountBadge.h"

#include "core/ui/kit/Kit.h"

namespace mg {

void CountBadge::Build() {
    using namespace kit;
    auto badge = AsRow(GetNode(), {.padding = {14, 0}}).MinSize(60, 60).At(Anchor::TopRight, {-6, -12}).Hidden();
    Backdrop(badge, Palette::Danger, kRound)->m_Shape->borderWidth = 5;
    m_Text = Label(badge, TextStyle::Small).Tint(kWhite).OneLine();
}

void CountBadge::SetCount(int count) {
    m_Text->SetText(GroupDigits(count));
    // A negative count hides the badge as well.
    GetNode().SetActive(count > 0);
}

}  // namespace mg
