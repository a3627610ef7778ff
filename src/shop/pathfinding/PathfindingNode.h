#pragma once

// One floor cell as customers see it: whether it can be walked, and the neighbours to which it leads.

#include <vector>

namespace mg {

class PathfindingManager;

class PathfindingNode {
public:
    void Init(PathfindingManager& manager, int coordX, int coordY);
    // Links the open neighbours: the four sides, then the corners that can be reached without cutting one.
    void FindNeighbourNode();

    std::vector<PathfindingNode*> m_ConnectedNodeList;
    // The links that the running search has already taken from here.
    std::vector<PathfindingNode*> m_ChosenNodeList;
    bool m_IsOpen = true;
    int m_CoordX = 0, m_CoordY = 0;

private:
    bool LinkIfOpen(int stepX, int stepY);

    PathfindingManager* m_PathfindingManager = nullptr;
};

}  // namespace mg
