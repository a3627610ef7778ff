#include "core/ui/kit/Kit.h"
#include "screens/menu/UnsavedNotice.h"

namespace mg {

void UnsavedNotice::Build() {
    using namespace kit;
    // Below the top bar and the targets, clear of the buttons down either side.
    constexpr Insets kBelowTopBar{0, kTopBarHeight + 192, 0, 0};
    auto area = SafeArea(Layer(GetNode(), UILayer::Notice));
    auto note = Pill(Row(area, {.gap = 12, .padding = {24, 12, 30, 12}})).At(Anchor::Top, kBelowTopBar).MaxWidth(600);
    m_Note = note.Named("UnsavedNote").Hidden();
    Icon(note, "icons/offline", 48);
    Label(note, "Progress not saved yet"_t, TextStyle::Small).Tint(kWhite).Grow();
}

}  // namespace mg
