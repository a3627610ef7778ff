#pragma once

#include <vector>

#include "engine/ui/UIGraphic.h"

namespace mg {

// A line through points given in the canvas's world space.
class UILine final : public UIGraphic {
public:
    UILine() : UIGraphic(Kind::Line) {}

    std::vector<Vec3> m_Points;
    float m_Width = 8;
    // How many dashes each segment is cut into; 0 draws it whole.
    int m_Dashes = 0;
};

}  // namespace mg
