#pragma once

// The object in the player's hand: a lifted copy of its model on a green or red mat, with arrows that invite a drag
// and, for a booster, the circle that it reaches. It stands in for a new object, or for the selected one.

#include <array>

#include "core/content/SavedRecords.h"
#include "engine/scene/Component.h"
#include "shop/placement/FloorGrid.h"

namespace mg {

class Animation;
class MeshRenderer;
class PlacedObjectDisplay;
struct Model;
struct ShelfData;

class PlacementPreview final : public Component {
public:
    // Takes the look of a new object at orientation 0; or the look, stock, place and orientation of a placed one.
    void ShowKind(EPlacedObjectIndex objectIndex);
    void ShowObject(PlacedObjectDisplay& placedObject);
    // Only the look: the model, or the construction box while `placedObject` is being built.
    void EvaluateObjectDisplay(PlacedObjectDisplay* placedObject);
    void PlayAnimation();

    void MoveTo(Cell origin);
    void Turn();
    void SetPlaneHighlightState(bool isBlocked);

    const ShelfData& GetShelfData() const { return *m_ShelfData; }
    EPlacedObjectIndex GetObjectIndex() const;
    Cell GetCurrentCoordinate() const { return m_CurrentCoordinate; }
    const CellList& GetCoordinateAreaList() const { return m_CoordinateAreaList; }
    // The layout entry of an object that stands here.
    PlacedObjectData GetPlacedObjectData() const;
    bool IsBlocked() const { return m_ObjectBlocked; }
    bool IsTouchedAt(Cell cell) const;
    // The middle of the model: on the floor, and at its top.
    Vec3 GetCenter() const;
    Vec3 GetTop() const { return GetCenter() + Vec3(0, m_ModelHeight, 0); }

private:
    void Build() override;

    Node& SpawnModel(const Model& model);
    void EvaluateRotatedBuildingSize();
    void UpdatePlaneScaleBasedOnBuildingSize();

    Node* m_ObjectGrp = nullptr;
    Node* m_EditDisplayCenterPivot = nullptr;
    Node* m_MeshGrp = nullptr;
    Node* m_SpawnedPrefabModel = nullptr;
    Node* m_AreaEffectUI = nullptr;
    Animation* m_Anim = nullptr;
    MeshRenderer* m_PlaneHighlightMesh = nullptr;
    MeshRenderer* m_PlaneHighlightRim = nullptr;
    std::array<MeshRenderer*, FloorGrid::kOrientationCount> m_Arrows{};

    const ShelfData* m_ShelfData = nullptr;
    float m_ModelHeight = 0;
    int m_OrientationIndex = 0;
    Cell m_CurrentCoordinate{0};
    CellList m_CoordinateAreaList;
    CellList m_TouchExtraCoordinateAreaList;
    bool m_ObjectBlocked = false;
};

}  // namespace mg
