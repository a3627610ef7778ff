/*
 * Watches m_CurrentIndex and, when it changes, tells each button whether it is selected and how
 * wide to be. The index is a plain field, so however often it is written, the buttons are updated
 * at most once a frame. Highlights, locks and presence take effect at once.
 */
#include "screens/menu/DynamicHorizontalLayout.h"

#include "core/ui/kit/Theme.h"
#include "engine/ui/Canvas.h"
#include "screens/menu/BtmUI_Grp.h"

namespace mg {
namespace {

constexpr float kStartDelay = 0.1f;
constexpr int kNewOffer = 1;

}  // namespace

void DynamicHorizontalLayout::Start() {
    After(kStartDelay, [this] { m_IsEnabled = true; });
}

void DynamicHorizontalLayout::Update() {
    // While the bar is not enabled the exchange is skipped and m_PreviousIndex stays -1, so the
    // first pass counts as a change even for page 0.
    if (!m_IsEnabled || std::exchange(m_PreviousIndex, m_CurrentIndex) == m_CurrentIndex) return;
    const int count = std::ssize(m_ButtonList);
    for (int i = 0; i < count; ++i) {
        BtmUI_Grp& button = *m_ButtonList[i];
        if (i == m_CurrentIndex) {
            button.OnSelected();
            button.SetWidthShare(1 + m_WidthChange);
        } else {
            button.OnDeSelected();
            // With six buttons the focused one gets 1.5 and the others 1 - 0.5 * 1.2 / 6 = 0.9,
            // and 1.5 + 5 * 0.9 is again 6.
            button.SetWidthShare(1 - m_WidthChange * m_WidthShrinkMultiplier / count);
        }
    }
}

void DynamicHorizontalLayout::SetHighlightBottomButton(int index, bool isHighlight, int specialIndex) {
    m_ButtonList.at(index)->ShowHighlight(isHighlight);
    if (index != 0) return;
    m_NewShopOfferGrp->SetActive(isHighlight && specialIndex == kNewOffer);
    m_NewShopMonsterGrp->SetActive(isHighlight && specialIndex != kNewOffer);
}

void DynamicHorizontalLayout::SetLockedBottomButton(int index, bool isLocked) {
    m_ButtonList.at(index)->ShowLocked(isLocked);
}

void DynamicHorizontalLayout::SetPresence(float presence) {
    m_CanvasGroup->m_Alpha = presence;
    m_CanvasGroup->m_Interactable = presence >= 1;
    m_CanvasGroup->SetBlocksRaycasts(presence >= 1);
    GetNode().SetLocalPosition({0, (presence - 1) * kit::kBottomBarHeight, 0});
}

}  // namespace mg
