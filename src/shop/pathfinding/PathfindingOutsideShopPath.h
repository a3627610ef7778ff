#pragma once

// A fixed walkway between the shop front and somewhere out of sight.

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace mg {

// Points in cells. Inside the shop they are whole numbers; outside, y is below 0.
using CoordList = std::vector<Vec2>;

struct PathfindingOutsideShopPath {
    // From the world's (x, z) of each point, towards the shop.
    explicit PathfindingOutsideShopPath(std::span<const Vec2> worldPoints);

    CoordList m_OutScreenToShopCoordList;
    CoordList m_ShopToOutScreenCoordList;
};

}  // namespace mg
