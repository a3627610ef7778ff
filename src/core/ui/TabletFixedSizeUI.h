#pragma once

// Centres a panel and keeps its size within limits, whatever the screen's proportions.

#include "engine/ui/UIRect.h"

namespace mg {

class TabletFixedSizeUI : public Component {
public:
    void AdjustSize();

    UIRect* m_RectTransform = nullptr;
    Vec2 m_WidthMinMax{500, 1100};
    Vec2 m_HeightMinMax{500, 540};

private:
    void Start() override;
};

}  // namespace mg
