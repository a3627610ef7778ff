/*
 * Divides world points by the cell size without rounding, so points between cells keep their
 * fraction, and stores the walkway once in each direction.
 */
#include "shop/pathfinding/PathfindingOutsideShopPath.h"

#include "shop/placement/FloorGrid.h"

namespace mg {

PathfindingOutsideShopPath::PathfindingOutsideShopPath(std::span<const Vec2> worldPoints) {
    for (const Vec2 point : worldPoints)
        m_OutScreenToShopCoordList.push_back(point / FloorGrid::m_DistancePerCoordIndex);
    m_ShopToOutScreenCoordList.assign(m_OutScreenToShopCoordList.rbegin(), m_OutScreenToShopCoordList.rend());
}

}  // namespace mg
