/*
 * Builds the pill whose icon and amount ShowUI fills in, and the clip that it replays for each
 * entry.
 */
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"
#include "shop/restock/RestockFinishPopupUI.h"

namespace mg {

void RestockFinishPopupUI::Build() {
    using namespace kit;
    // Faded out at 1 second, which is also the time per entry, so a change to either must keep the
    // two in step.
    static const auto kRise = AnimationClip("Rise")
                                  .Scale("", {{0, 0.4f}, {0.2f, 1, Ease::OutBack}})
                                  .Position("", {{0, {0, 20, 0}}, {1, {0, 130, 0}, Ease::OutCubic}})
                                  .Alpha("", {{0, 1}, {0.8f, 1}, {1, 0}});

    auto canvas = WorldLayer(GetNode().AddChild("Popup"), 128).Size(400, 140).Pivot(0.5f, 0);
    auto entry = Pill(Row(canvas, {.gap = 6, .padding = {18, 6, 30, 6}}), Palette::Panel);
    m_Image = Icon(entry, 96);
    m_AmountText = Label(entry, TextStyle::Heading).OneLine();
    m_Anim = &entry.GetNode().Add<Animation>(kRise);
}

}  // namespace mg
