/*
 * Builds the overlay's nodes once, in two layers: the shade with its blockers, ring and speech in
 * one, and the hand in another. Nothing gets its final place here; Follow moves the parts to the
 * current target on each update.
 */
#include "core/ui/kit/Kit.h"
#include "engine/ui/Canvas.h"
#include "screens/tutorial/GuideSpeech.h"
#include "screens/tutorial/TutorialOverlay.h"

namespace mg {

void TutorialOverlay::Build() {
    using namespace kit;
    constexpr float kHandSize = 168;

    auto layer = Layer(GetNode().AddChild("Shade"), UILayer::Tutorial);
    m_Raycaster = layer.GetNode().Get<UIRaycaster>();
    m_ShadeGrp = Group(layer);
    for (Node*& blocker : m_Blockers) blocker = Blocker(m_ShadeGrp);
    // Only the border is painted, and the clear middle is the opening. The radius adds the
    // border's width so that the opening's own corners keep a radius of kInsetRadius.
    m_Shade = Shape(m_ShadeGrp, kWhite.WithAlpha(0), kShadeReach + kInsetRadius).At(Anchor::Fill);
    m_Shade->m_Shape->borderWidth = kShadeReach;
    m_Shade->m_Shape->borderColor = Palette::Dim.WithAlpha(0.5f);
    m_Ring = Shape(m_ShadeGrp, Palette::Coins.WithAlpha(0), kPanelRadius).At(Anchor::Fill);
    m_Ring->m_Shape->borderWidth = 9;
    m_Ring->m_Shape->borderColor = Palette::Coins;
    m_Ring->GetNode().Add<Pulse>(0.03f);
    m_Speech = Make<GuideSpeech>(SafeArea(layer), "GuideSpeech").Hidden();

    // In front of the name prompt, which it points into, and behind the keyboard's field.
    auto pointer = Stack(Layer(GetNode().AddChild("Pointer"), UILayer::Prompt, -1)).At(Anchor::Center).Size(0).Hidden();
    m_FollowObjectChild = pointer;
    m_FollowObjectChild->Add<PopIn>(1.6f);
    // The pivot is the top centre, the fingertip, so PlaceHand can put the tip on a point and turn
    // the hand by 180 degrees without moving it.
    m_Hand = Icon(pointer, "tutorial/hand", kHandSize).At(Anchor::Top).Pivot(0.5f, 1);
    m_HoldTag = Badge(pointer, Palette::Brand, "Hold"_t).holder.Size(168, 60).At(Anchor::TopLeft, {72, 24, 0, 0});
}

}  // namespace mg
