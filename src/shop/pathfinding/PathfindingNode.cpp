/*
 * Links an open cell to its open neighbours, which the search then follows. The links hold only
 * until the layout changes, and the open marks of all cells must be set before.
 */
#include "shop/pathfinding/PathfindingNode.h"

#include "shop/pathfinding/PathfindingManager.h"

namespace mg {

void PathfindingNode::Init(PathfindingManager& manager, int coordX, int coordY) {
    m_PathfindingManager = &manager;
    m_CoordX = coordX;
    m_CoordY = coordY;
}

void PathfindingNode::FindNeighbourNode() {
    m_ConnectedNodeList.clear();
    if (!m_IsOpen) return;
    // The straight steps come first because a diagonal needs both beside it: with the right open
    // but ahead blocked, (1, 1) gets no link, so nobody cuts a corner.
    const bool right = LinkIfOpen(1, 0);
    const bool ahead = LinkIfOpen(0, 1);
    const bool left = LinkIfOpen(-1, 0);
    const bool behind = LinkIfOpen(0, -1);
    if (right && ahead) LinkIfOpen(1, 1);
    if (left && ahead) LinkIfOpen(-1, 1);
    if (right && behind) LinkIfOpen(1, -1);
    if (left && behind) LinkIfOpen(-1, -1);
}

bool PathfindingNode::LinkIfOpen(int stepX, int stepY) {
    PathfindingNode* neighbour = m_PathfindingManager->GetNodeBasedOnCoord(m_CoordX + stepX, m_CoordY + stepY);
    if (!neighbour || !neighbour->m_IsOpen) return false;
    m_ConnectedNodeList.push_back(neighbour);
    return true;
}

}  // namespace mg
