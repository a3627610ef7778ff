// The cells that an object covers, hides from a finger, and is browsed from.

#include <algorithm>

#include "shop/objects/PlacedObjectDisplay.h"

namespace mg {

namespace {

using AreaType = EPlacedObjectInterestAreaType;

// Stands in the list of standing cells of an object that nobody browses.
const Cell kNoCell{-1, -1};

Int2 Front(int orientation) {
    switch (orientation) {
        case 1: return {1, 0};
        case 2: return {0, 1};
        case 3: return {-1, 0};
        default: return {0, -1};
    }
}

// From a cell that customers look at to the cells where they stand.
CellList StandingSteps(AreaType areaType, int orientation) {
    switch (areaType) {
        case AreaType::FrontOnly: return {Front(orientation)};
        case AreaType::FrontBack: return {Front(orientation), -Front(orientation)};
        case AreaType::SurroundCross: return {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        case AreaType::SurroundCircle: return {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
        default: return {};
    }
}

// `local` counts from the object's current coordinate, and `depth` is the unturned depth, which
// runs along x for orientations 1 and 3. At depth 2 and orientation 1 the front cells are those
// with x = 1, and a step of {1, 0} leaves the object.
bool IsOnFrontLine(Cell local, int orientation, int depth) {
    const int far = std::max(0, depth - 1);
    switch (orientation) {
        case 1: return local.x == far;
        case 2: return local.y == far;
        case 3: return local.x == 0;
        default: return local.y == 0;
    }
}

}  // namespace

// Needs the coordinate, orientation and building size to be set, and replaces the stored range.
// UpdateCoveredCoordinateList takes its cells as given and leaves the range alone.
void PlacedObjectDisplay::CalculateCoveredCoordinateList() {
    m_PlacedObjectRange = FloorGrid::GetAreaRangeData(m_OrientationIndex, m_BuildingSize);
    UpdateCoveredCoordinateList(FloorGrid::GetCoveredAreaList(m_CurrentCoordinate, m_PlacedObjectRange, false));
}

void PlacedObjectDisplay::UpdateCoveredCoordinateList(const CellList& covered) {
    m_CoordinateAreaList = covered;
    // The order matters: the cells to look at are picked from the local list, and the standing
    // cells are found from the cells to look at.
    CalculateLocalCoveredCoordinateList();
    CalculateObjectInterestList();
    CalculateAreaOfInterestCoord(m_InterestAreaType);
}

void PlacedObjectDisplay::CalculateLocalCoveredCoordinateList() {
    m_LocalCoordinateAreaList.clear();
    for (const Cell cell : m_CoordinateAreaList) m_LocalCoordinateAreaList.push_back(cell - m_CurrentCoordinate);
    // Reads the shelf data, which must be set by now.
    m_TouchExtraCoordinateAreaList =
        FloorGrid::GetTouchExtraCoveredAreaList(m_CoordinateAreaList, Int2(m_ShelfData->heightExtra));
}

void PlacedObjectDisplay::CalculateObjectInterestList() {
    m_ObjectInterestList.clear();
    if (m_InterestAreaType == AreaType::None) return;
    for (const Cell local : m_LocalCoordinateAreaList) {
        // Except with FrontOnly, all covered cells count, inner ones too; their steps that end
        // inside the object are dropped later.
        if (m_InterestAreaType != AreaType::FrontOnly || IsOnFrontLine(local, m_OrientationIndex, m_BuildingSize.y)) {
            m_ObjectInterestList.push_back(local + m_CurrentCoordinate);
        }
    }
}

void PlacedObjectDisplay::CalculateAreaOfInterestCoord(AreaType areaType) {
    const CellList steps = StandingSteps(areaType, m_OrientationIndex);
    m_AreaOfInterestList = steps.empty() ? CellList{kNoCell} : CellList{};
    for (const Cell cell : m_ObjectInterestList) {
        for (const Int2 step : steps) {
            const Cell standing = cell + step;
            // Nobody stands inside the object, and neighbours may share a standing cell. One cell
            // with SurroundCircle gives 8 standing cells; two side by side give 10, not 16.
            if (Contains(m_CoordinateAreaList, standing) || Contains(m_AreaOfInterestList, standing)) continue;
            m_AreaOfInterestList.push_back(standing);
        }
    }
}

}  // namespace mg
