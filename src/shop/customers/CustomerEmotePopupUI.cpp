/*
 * Builds a speech bubble with a face inside it. Each emote swaps the face's sprite and replays one
 * clip that opens the bubble, rocks the face and closes the bubble again.
 */
#include "shop/customers/CustomerEmotePopupUI.h"

#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"

namespace mg {

void CustomerEmotePopupUI::Build() {
    using namespace kit;
    static const auto kWobble =
        AnimationClip("Wobble")
            .Scale("", {{0, 0}, {0.2f, 1, Ease::OutBack}, {2.7f, 1}, {2.95f, 0, Ease::InBack}})
            .Rotation("Face", {{0.2f, 0}, {0.5f, {0, 0, 12}}, {0.9f, {0, 0, -12}}, {1.3f, {0, 0, 8}}, {1.7f, 0}});

    auto bubble = Icon(GetNode(), "emotes/Bubble", 132).Pivot(0.5f, 0);
    // The clip reaches the face by the path "Face", so the icon named below has to keep that name.
    m_Anim = &bubble.GetNode().Add<Animation>(kWobble);
    m_Image = Icon(bubble, 90).Named("Face").At(Anchor::Top, 12);
}

void CustomerEmotePopupUI::ShowEmoteUI(const Sprite* picture) {
    m_Image->m_Sprite = picture;
    m_Anim->Replay();
}

}  // namespace mg
