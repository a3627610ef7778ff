/*
 * Switches one bar button between its selected and plain looks and eases its width toward the
 * share it was given. Selecting sets the tint, label and arrows at once and leaves the movement to
 * an animation clip. Shortly after the start the button measures its label once, and if that sits
 * too low it shrinks the icon, lifts the label and arrows, and uses the farther clips from then
 * on.
 */
#include "screens/menu/BtmUI_Grp.h"

#include "engine/anim/Animation.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mg {
namespace {

constexpr float kStartDelay = 0.1f;
// In pixels of a screen 1920 high.
constexpr float kLowestLabel = 40;
constexpr float kSqueezedIconScale = 0.8f;
constexpr float kWidthLerpSpeed = 18;
constexpr float kWidthTolerance = 0.002f;
constexpr Color kTabColor = Color::Hex(0x9D8FFF);
constexpr Color kDeselectedTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void BtmUI_Grp::Start() {
    ShowSelected(m_IsHighlighted);
    After(kStartDelay, [this] { SqueezeIfLabelIsLow(); });
}

void BtmUI_Grp::Update() {
    UIRect& rect = *GetNode().GetRect();
    Placement placement = rect.GetPlacement();
    if (placement.grow == m_WidthShare) return;
    const bool isNear = std::abs(placement.grow - m_WidthShare) < kWidthTolerance;
    // A lerp alone would only creep toward the target, so within the tolerance the target itself
    // is assigned and the exact comparison above can stop the work. At 60 frames a second the
    // factor is 18 / 60 = 0.3, which takes a share from 1 to 1.15 in the first frame toward 1.5.
    placement.grow = isNear ? m_WidthShare : Lerp(placement.grow, m_WidthShare, Time::Delta() * kWidthLerpSpeed);
    rect.SetPlacement(placement);
}

void BtmUI_Grp::SqueezeIfLabelIsLow() {
    // Canvas units in one screen pixel. On a screen half the canvas height this is 2, so a label
    // 15 pixels up counts as 30, which is under 40, and is lifted by 40 / 2 - 15 = 5 pixels.
    const float screenRatio = Canvas::kHeight / Screen::Height();
    Node& label = m_Text->GetNode();
    // Measured from the button's own lower edge, because the bar may be on its way out.
    const float height = label.Position().y - GetNode().GetRect()->WorldRect().min.y;
    if (height * screenRatio >= kLowestLabel) return;

    m_IsSqueezed = true;
    m_IconScaleGrp->SetLocalScale(kSqueezedIconScale);
    label.SetPosition(label.Position() + Vec3(0, kLowestLabel / screenRatio - height, 0));
    m_ArrowGrp->SetPosition(m_ArrowGrpHighPos->Position());
    // If the button was selected before the measurement, it played the nearer clip, so it is
    // selected again to play the far one.
    if (m_IsHighlighted) OnSelected();
}

void BtmUI_Grp::OnSelected() {
    ShowSelected(true);
    m_PopupAnim->Play(m_IsSqueezed ? "BottomIconPopupFar" : "BottomIconPopup");
    m_IsHighlighted = true;
}

void BtmUI_Grp::OnDeSelected() {
    ShowSelected(false);
    // Reads and clears the flag in one step. A button that was not selected refreshes its look but
    // plays no sinking clip.
    if (!std::exchange(m_IsHighlighted, false)) return;
    m_PopupAnim->Play(m_IsSqueezed ? "BottomIconPopupReverseFar" : "BottomIconPopupReverse");
}

void BtmUI_Grp::ShowSelected(bool isSelected) {
    m_BGImage->m_Color = kTabColor * (isSelected ? kWhite : kDeselectedTint);
    m_Text->SetEnabled(isSelected);
    m_IconWhite->SetActive(isSelected);
    m_ArrowGrp->SetActive(isSelected);
}

void BtmUI_Grp::ShowHighlight(bool isShow) {
    if (m_LockedIcon->IsActiveSelf()) return;
    m_HighlightBG->SetActive(isShow);
    m_NotificationIcon->SetActive(isShow);
}

void BtmUI_Grp::ShowLocked(bool isLocked) {
    // Must come before the lock icon is shown, because ShowHighlight does nothing on a locked
    // button and the highlight would stay on.
    if (isLocked) ShowHighlight(false);
    m_LockedIcon->SetActive(isLocked);
}

}  // namespace mg
