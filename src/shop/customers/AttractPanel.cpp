/*
 * Drives the panel's texts, radial fill and clips through the pointers that Build sets, so none of
 * these methods may run before it.
 */
#include "shop/customers/AttractPanel.h"

#include "engine/anim/Animation.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mg {
namespace {

constexpr float kMostSecondsShown = 100;

}  // namespace

void AttractPanel::ShowTimer(float timePassed, float interval) {
    m_FillBar->SetFillAmount(timePassed / interval);
    // Whole tenths decide when the text is rebuilt: with 1.26 of 5 seconds passed, 3.74 are left,
    // which gives 37 and reads 3.7. The clamp keeps an overdue timer at 0.0.
    const int tenths = RoundToInt(Clamp(interval - timePassed, 0.f, kMostSecondsShown) * 10);
    if (std::exchange(m_ShownTenths, tenths) != tenths)
        m_TimerLeft->SetText(fmt::format("{}.{}{}", tenths / 10, tenths % 10, Translate("s"_t)));
}

void AttractPanel::ShowCount(int count, bool isFull) {
    if (isFull) return m_TotalCurrentCustomerCountText->SetText("MAX"_t);
    m_TotalCurrentCustomerCountText->SetText(fmt::format("X{}", count));
}

void AttractPanel::PlayCustomerAdded() {
    m_CustomerAddedAnim->Replay();
    m_CustomerAddedPopup->GetNode().SetActive(true);
    m_CustomerAddedPopup->Replay();
}

void AttractPanel::PlayTapWave() {
    // The clip switches its node off when it ends, so the node must be active again before the
    // replay.
    m_TapWaveAnim->GetNode().SetActive(true);
    m_TapWaveAnim->Replay();
}

void AttractPanel::PlayMegaBlastWave() {
    m_MegaBlastWaveAnim->GetNode().SetActive(true);
    m_MegaBlastWaveAnim->Replay();
}

}  // namespace mg
