/*
 * Shortly after the start, limits the panel's size and moves its horizontal anchors, if it has
 * any, to the middle; an exactly square screen changes nothing.
 */
#include "core/ui/TabletFixedSizeUI.h"

#include "engine/input/Input.h"

namespace mg {
namespace {

constexpr float kAdjustDelay = 0.01f;

}  // namespace

void TabletFixedSizeUI::Start() {
    After(kAdjustDelay, [this] { AdjustSize(); });
}

void TabletFixedSizeUI::AdjustSize() {
    if (Screen::Width() == Screen::Height()) return;
    const Vec2 size = m_RectTransform->Size();
    Placement placement = m_RectTransform->GetPlacement();
    if (placement.anchors) placement.anchors->minX = placement.anchors->maxX = 0.5f;
    // By default a panel of 1400 by 520 becomes 1100 by 520.
    placement.width = Clamp(size.x, m_WidthMinMax.x, m_WidthMinMax.y);
    placement.height = Clamp(size.y, m_HeightMinMax.x, m_HeightMinMax.y);
    m_RectTransform->SetPlacement(placement);
}

}  // namespace mg
