#pragma once

// One object on the shop floor: its model, the cells it covers and from which it is browsed, its label and stock, the
// boosts it gives or gets, and its build or upgrade timer. The placement manager drives it; it has no frame step.
// The operations are defined by concern, in the PlacedObjectDisplay*.cpp files.

#include <array>
#include <vector>

#include "core/content/SavedRecords.h"
#include "core/content/ShelfData.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "shop/placement/FloorGrid.h"

namespace mg {

class Animation;
class BlobShadow;
class PlacedObjectShelfItemPackDisplayGrp;
class PlacedObjectWorldUI;

class PlacedObjectDisplay : public Component {
public:
    // Placing. Setting the index also names the node "Object_<index>".
    void UpdateIndex(int index);
    void UpdateObjectData(const PlacedObjectData& data);
    void RefreshShelfData();
    // Sets the level, and refreshes the label, the stock and the boosts.
    void UpdateLevelText(int level);
    // Gives back the label and takes back its boost; call it before destroying the node.
    void OnRemove();

    // Cells.
    void CalculateCoveredCoordinateList();
    void UpdateCoveredCoordinateList(const CellList& covered);
    void UpdatePlacedObjectRange(const PlacedObjectRange& range) { m_PlacedObjectRange = range; }
    Cell GetCurrentCoordinate() const { return m_CurrentCoordinate; }
    const CellList& GetCoordinateAreaList() const { return m_CoordinateAreaList; }
    // Where a tap also hits a tall object.
    const CellList& GetTouchExtraCoordinateAreaList() const { return m_TouchExtraCoordinateAreaList; }
    // Its own cells that customers look at, and the cells where they stand to do so.
    const CellList& GetObjectInterestList() const { return m_ObjectInterestList; }
    const CellList& GetAreaOfInterestList() const { return m_AreaOfInterestList; }

    // The label while the object is moved. Between HideUI and ShowUI a timer that falls due waits.
    void OnShelfSelected();
    void HideUI();
    void UIFollowDrag(Vec3 position, Vec3 pivotPosition);
    void ShowUI();
    bool IgnoreObjectWorldUI() const;

    // Stock. The three changes refresh nothing.
    void AddStockItem(EItemType itemType, int amount);
    void RemoveStockItem(EItemType itemType, int amount);
    void SetStockItem(EItemType itemType, int amount);
    void UpdateCapacityUI();
    void SetCapacityUI(int percent);
    void UpdateCardDisplayCapacityUI();
    void UpdateItemMesh();
    // None for anything but a shelf.
    PlacedObjectShelfItemPackDisplayGrp* GetShelfItemPackDisplayGrp() const { return m_ShelfItemPackDisplayGrp; }

    // The build, which is the upgrade from level 0, and later upgrades.
    void StartShelfUpgrade();
    void AddUpgradeTimePassed(int seconds);
    void LoadUpgradeTimePassed();
    void UpgradeShelfLevel(int levelChange);
    void ShowUpgradingModel(bool isShow);
    void EvaluateAddGlobalPoint() const;
    void EvaluatePushNotification() const;
    int GetInstantCompleteGemCost() const;
    bool IsShelfUpgading() const { return m_IsShelfUpgrading; }
    int GetUpgradeTime() const { return m_UpgradeTime; }
    int GetUpgradeTimePassed() const { return m_UpgradeTimePassed; }
    int GetUpgradeTimeLeft() const { return m_UpgradeTime - m_UpgradeTimePassed; }

    // Boosts. A booster works out afresh which shelves it reaches; other kinds do nothing.
    void EvaluateBoosterGiver();
    void GainBoost(PlacedObjectDisplay& booster, bool isRemove);
    BoosterData GetObjectBoost() const { return m_ShelfData->GetBoostData(m_Level); }
    float GetPriceBoostMultiplier() const;

    int GetShelfIndex() const { return m_Index; }
    int GetObjectIndex() const { return Ordinal(m_ObjectIndex); }
    EPlacedObjectIndex GetPlacedObjectIndex() const { return m_ObjectIndex; }
    EPlacedObjectType GetCurrentPlacedObjectType() const { return m_CurrentPlacedObjectType; }
    const ShelfData* GetShelfData() const { return m_ShelfData; }
    int GetOrientationIndex() const { return m_OrientationIndex; }
    int GetShelfLevel() const { return m_Level; }
    bool IsMaxLevel() const { return m_Level >= m_MaxLevel; }
    bool HasCollision() const { return m_HasCollison; }

    // For others to read.
    int m_Index = -1;
    EPlacedObjectIndex m_ObjectIndex = EPlacedObjectIndex::MainCounter;
    EPlacedObjectType m_CurrentPlacedObjectType = EPlacedObjectType::None;
    const ShelfData* m_ShelfData = nullptr;
    // 0 while it is being built.
    int m_Level = 0;
    int m_MaxLevel = 0;
    bool m_IsShelfUpgrading = false;
    int m_UpgradeTimePassed = 0;
    int m_UpgradeTime = -1;
    CellList m_CoordinateAreaList;
    // The middle of the model, on the floor.
    Node* m_CenterPivot = nullptr;

private:
    static constexpr int kBoostEffectCount = 15;

    void Build() override;
    void OnDestroy() override;

    void EvaluateObjectDisplay();
    void EvaluateRotatedBuildingSize();
    void EvaluateItemMeshList();
    bool IsDisplayCase() const { return m_ObjectIndex == EPlacedObjectIndex::SellCardDisplay; }
    void ShowDisplayCaseCards(bool isShown) const;
    void FitLabelToModel();

    void CalculateLocalCoveredCoordinateList();
    void CalculateObjectInterestList();
    void CalculateAreaOfInterestCoord(EPlacedObjectInterestAreaType areaType);

    void ShowUpgradeTimer();
    void FinishUpgrade();
    void AnnounceFinishedBuild() const;

    void CollectBoosts();
    void GiveBoostIfInReach(PlacedObjectDisplay& shelf);
    void WithdrawBoost();

    Node* m_ObjectGrp = nullptr;
    Node* m_MeshGrp = nullptr;
    Node* m_SpawnedPrefabModel = nullptr;
    Node* m_SpawnedPrefabBoxModel = nullptr;
    BlobShadow* m_ShadowPlane = nullptr;
    Animation* m_Anim = nullptr;
    PlacedObjectShelfItemPackDisplayGrp* m_ShelfItemPackDisplayGrp = nullptr;
    Handle<PlacedObjectWorldUI> m_PlacedObjectUI;
    Vec3 m_OriginalUICenterPos{0};
    bool m_IsDragging = false;

    int m_OrientationIndex = 0;
    Cell m_CurrentCoordinate{0};
    // Width and depth in cells, unturned.
    Int2 m_BuildingSize{0};
    PlacedObjectRange m_PlacedObjectRange;
    EPlacedObjectInterestAreaType m_InterestAreaType = EPlacedObjectInterestAreaType::None;
    bool m_HasCollison = false;
    CellList m_TouchExtraCoordinateAreaList;
    CellList m_LocalCoordinateAreaList;
    CellList m_ObjectInterestList;
    CellList m_AreaOfInterestList;

    // For a shelf, the boosters that reach it and their summed power by effect; for a booster, the shelves it reaches.
    std::vector<Handle<PlacedObjectDisplay>> m_ActiveBoosterObjectList;
    std::array<float, kBoostEffectCount> m_BoostPowerList{};
    std::vector<Handle<PlacedObjectDisplay>> m_CurrrentBoostAffectedObjectList;
};

}  // namespace mg
