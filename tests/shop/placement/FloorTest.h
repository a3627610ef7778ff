/*
 * Sets up a shop from prepared player state and turns grid cells into touches on the screen. Open
 * comes first in a test: it fills the state, lets the test change it and only then rebuilds the
 * shop, so the objects on the floor reflect the change. After that the touch helpers work through
 * the driver, while Layout and SavedCell read the saved layout directly. Object and Layout take
 * the same index, which lets a test compare an object with its saved entry.
 */
#pragma once

// The small prepared shop, and fingers that aim at its cells.

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "harness/PlayTest.h"
#include "harness/PreparedShop.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/placement/PlacementPreview.h"

namespace mg {

class FloorTest : public PlayTest {
protected:
    // Shelf indices, and cells of the first room.
    static constexpr int kCounter = 0, kShelf = 3, kOtherShelf = 4, kObjectCount = 6;
    const Cell kShelfCell{31, 2}, kCounterCell{34, 6}, kFreeCell{32, 4}, kEmptyCell{36, 0}, kLockedCell{28, 4};

    // `change` may alter the player's state before the shop is built from it.
    void Open(
        const std::function<void()>& change = [] {}, ShopSize size = ShopSize::Small) {
        Start(kSkipTutorial);
        FillPlayerState(size);
        change();
        RebuildShop(*m_Driver);
        m_Driver->Wait(1.5f);
    }

    // Changes the saved state only, so the shop must be loaded afterwards. The layout's size is
    // read before the push because it is the index that the new entry gets: with six entries, that
    // is 6.
    static void Own(EPlacedObjectIndex kind, int level, Cell cell) {
        InventoryBase::CreateNewShelfLevel(kind, level);
        InventoryBase::OnShelfPlaced(static_cast<int>(Layout().size()), kind, level);
        Layout().push_back({Ordinal(kind), 0, cell.x, cell.y});
    }

    // Where the shop's own buttons and bars show over the floor.
    static std::vector<Rect> InterfaceRects() {
        std::vector<Rect> interface;
        for (const char* name : {"Coins", "Gems", "Fame", "Builders", "QuestStrip0", "QuestStrip1", "DailyRewardButton",
                                 "MegaBlastButton", "BuildButton", "ResearchButton", "AttractButton"}) {
            // A missing or hidden node adds nothing, so the result can be shorter than the list of
            // names.
            const Node* node = Scene::Root().FindDescendant(name);
            if (node && node->IsActiveInHierarchy()) interface.push_back(node->GetRect()->WorldRect());
        }
        return interface;
    }

    // How opaque a node shows through the fades of the groups that hold it.
    static float Opacity(const Node& node) {
        float alpha = 1;
        // The node's own group counts too: groups at 0.5 and 0.4 give 0.2.
        for (const Node* above = &node; above; above = above->Parent()) {
            if (above->GetRect() && above->GetRect()->Group()) alpha *= above->GetRect()->Group()->m_Alpha;
        }
        return alpha;
    }

    static PlaceObjectManager& Manager() { return *PlaceObjectManager::Instance(); }
    static PlacedObjectDisplay& Object(int index) { return *PlaceObjectManager::GetPlacedObject(index); }
    static PlacedObjectDisplay* Selected() { return PlaceObjectManager::GetCurrentSelectedPlacedObject(); }
    static std::vector<PlacedObjectData>& Layout() { return CPlayerData::m_PlacedObjectDataList; }
    static Cell SavedCell(int index) {
        return {Layout()[index].m_CurrentCoordinateX, Layout()[index].m_CurrentCoordinateY};
    }

    // Holds only for the camera's present view, so a point must be worked out again after a pan.
    static Vec2 PointOf(Cell cell) {
        return drive::Flipped(Camera::Main()->WorldToScreenPoint(FloorGrid::CornerOf(cell) + Vec3(0.25f, 0, 0.25f)));
    }
    void Tap(Cell cell) { m_Driver->Tap(drive::Target::At(PointOf(cell))); }
    void DragPreviewTo(Cell cell) {
        m_Driver->Drag(PointOf(Manager().GetPreview().GetCurrentCoordinate()), PointOf(cell), 0.4f);
    }
    // On a blocked spot the tap confirms nothing and the shop stays in create mode.
    void Build(EPlacedObjectIndex kind, Cell cell) {
        Manager().StartPlacingNewBuilding(kind);
        DragPreviewTo(cell);
        Play("tap PlacementConfirm");
    }
};

}  // namespace mg
