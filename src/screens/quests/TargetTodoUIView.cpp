/*
 * Builds the target strip: title on top, then icon, progress bar and gem mark in one line. ShowUI
 * fills it and switches the glow and the mark.
 */
#include "core/ui/kit/Kit.h"
#include "screens/quests/TargetTodoUI.h"

namespace mg {

void TargetTodoUI::Build() {
    using namespace kit;
    auto strip = AsColumn(GetNode(), {.padding = {18, 6, 18, 9}}).Size(408, 144).Hidden();
    m_ClaimableGlow = Backdrop(strip, Color::Hex(0xFFE08A));
    Backdrop(strip, Palette::Panel.WithAlpha(0.94f)).BlocksPresses();
    Shadow(strip, kInsetRadius);
    // The strip has one press action for both cases; OnPressClaim tells them apart by the bar.
    Pressable(strip, [this] { OnPressClaim(); });

    m_TitleText = Label(strip, TextStyle::Small).Tint(Palette::Text).AlignLeft().Height(75);
    auto progress = Row(strip, {.gap = 12});
    m_Icon = Icon(progress, 54);
    m_ProgressBarFill = ProgressBar(progress, Palette::Confirm, 42).Grow();
    m_ClaimableMark = Icon(progress, "icons/gem", 54);
    m_ClaimableMark->Add<Pulse>(0.15f);
}

}  // namespace mg
