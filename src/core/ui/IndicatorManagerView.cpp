/*
 * Builds the arrow as a picture inside a group of no size: FindRoom moves, turns and scales the
 * group, while the endless tween bobs only the picture.
 */
#include "core/ui/IndicatorManager.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Tween.h"

namespace mg {

void ArrowIndicatorUI::Build() {
    using namespace kit;
    m_ArrowTransformGrp = Stack(Box(UIRect::Of(GetNode())).Size(0).At(Anchor::Center)).At(Anchor::Center);
    auto arrow = Icon(m_ArrowTransformGrp, "icons/hint_arrow", 240);
    const TweenOptions bob{
        .seconds = 0.4f, .ease = Ease::InOutSine, .loops = TweenOptions::kEndless, .loopType = LoopType::Yoyo};
    Tween::MoveY(arrow.GetNode(), -20, 20, bob).Play();
}

}  // namespace mg
