// The object's model, its place on the floor, and its label.

#include "shop/objects/PlacedObjectDisplay.h"

#include "core/Port.h"
#include "core/content/InventoryBase.h"
#include "engine/anim/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "shop/objects/BounceClip.h"
#include "shop/objects/PlacedObjectShelfItemPackDisplayGrp.h"
#include "shop/objects/PlacedObjectWorldUI.h"
#include "shop/objects/PlacedObjectWorldUIManager.h"
#include "shop/ports/DisplayCaseCards.h"

namespace mg {

namespace {

constexpr float kShadowRoundness = 0.35f;
// A label floats this far over its model, and clears the goods on a low table.
constexpr float kLabelClearance = 0.1f;
constexpr float kLowestTop = 0.75f;

}  // namespace

// Nests the nodes so that each carries one transform: ObjectGrp the orientation, CenterPivot the
// middle of the footprint, the animated node the bounce, and MeshGrp the shift that brings the
// model back to its corner.
void PlacedObjectDisplay::Build() {
    m_ObjectGrp = &GetNode().AddChild("ObjectGrp");
    m_CenterPivot = &m_ObjectGrp->AddChild("CenterPivot");
    m_ShadowPlane = &m_CenterPivot->Add<BlobShadow>(Vec2(0), kShadowRoundness);
    // The models hang from the centre, so that they bounce about it.
    m_Anim = &m_CenterPivot->Spawn<Animation>("Bounce", BounceClip());
    m_MeshGrp = &m_Anim->GetNode().AddChild("MeshGrp");
}

void PlacedObjectDisplay::OnDestroy() { PlacedObjectWorldUIManager::GiveBack(m_PlacedObjectUI); }

void PlacedObjectDisplay::UpdateIndex(int index) {
    m_Index = index;
    GetNode().SetName(fmt::format("Object_{}", index));
}

// Has to run before UpdateLevelText or ShowUpgradingModel, since it spawns the model that they
// use. The shelf data is refreshed before the display is evaluated, which reads the footprint and
// the prefab from it, and the cards come last because they ask whether the model is active.
void PlacedObjectDisplay::UpdateObjectData(const PlacedObjectData& data) {
    m_ObjectIndex = static_cast<EPlacedObjectIndex>(data.m_ObjectIndex);
    m_OrientationIndex = data.m_OrientationIndex;
    m_CurrentCoordinate = {data.m_CurrentCoordinateX, data.m_CurrentCoordinateY};
    GetNode().SetLocalPosition(FloorGrid::CornerOf(m_CurrentCoordinate));
    RefreshShelfData();
    EvaluateObjectDisplay();
    m_IsDragging = false;
    ShowDisplayCaseCards(true);
}

// Reads m_ObjectIndex and m_Level, so both must be current before the call.
void PlacedObjectDisplay::RefreshShelfData() {
    m_ShelfData = InventoryBase::GetShelfData(m_ObjectIndex);
    m_CurrentPlacedObjectType = m_ShelfData->objectType;
    m_BuildingSize = Int2(m_ShelfData->objectSize);
    m_HasCollison = m_ShelfData->hasCollision;
    m_InterestAreaType = m_ShelfData->interestAreaType;
    m_UpgradeTime = m_ShelfData->GetUpgradeTime(m_Level);
    m_MaxLevel = m_ShelfData->GetMaxLevel();
}

void PlacedObjectDisplay::EvaluateObjectDisplay() {
    const Vec2 size = Vec2(m_BuildingSize) * FloorGrid::m_DistancePerCoordIndex;
    const Vec3 center(size.x / 2, 0, size.y / 2);
    m_ShadowPlane->m_Size = size;
    m_CenterPivot->SetLocalPosition(center);
    // Undoes the pivot's offset: a footprint of 4 by 2 units puts the pivot at (2, 0, 1) and the
    // meshes at (-2, 0, -1) from it. The model stays where it was, but scales about its centre.
    m_MeshGrp->SetLocalPosition(-center);
    EvaluateRotatedBuildingSize();
    // The model is spawned once; later calls only refresh the size, the shadow and the pose.
    if (m_SpawnedPrefabModel) return;
    m_SpawnedPrefabModel = &m_ShelfData->m_ModelPrefab->Instantiate(*m_MeshGrp);
    EvaluateItemMeshList();
}

// The pose goes on the node above the pivot, so the shadow turns together with the model.
void PlacedObjectDisplay::EvaluateRotatedBuildingSize() {
    const ModelPose pose = FloorGrid::GetModelPose(m_OrientationIndex, m_BuildingSize);
    m_ObjectGrp->SetLocalRotation(pose.rotation);
    m_ObjectGrp->SetLocalPosition(pose.offset);
}

void PlacedObjectDisplay::EvaluateItemMeshList() {
    if (m_CurrentPlacedObjectType != EPlacedObjectType::Shelf) return;
    m_ShelfItemPackDisplayGrp =
        PlacedObjectShelfItemPackDisplayGrp::AddTo(*m_SpawnedPrefabModel, *m_ShelfData->m_ModelPrefab.Get());
}

// The box replaces the model only while a level 0 shelf is upgrading and has a box model. It is
// spawned when first needed and afterwards only switched on and off, opposite to the model.
void PlacedObjectDisplay::ShowUpgradingModel(bool isShow) {
    const Model* box = m_ShelfData->m_BoxModelPrefab;
    const bool isBoxed = isShow && m_IsShelfUpgrading && m_Level == 0 && box;
    if (isBoxed && !m_SpawnedPrefabBoxModel) m_SpawnedPrefabBoxModel = &box->Instantiate(*m_MeshGrp, "Box");
    if (m_SpawnedPrefabBoxModel) m_SpawnedPrefabBoxModel->SetActive(isBoxed);
    m_SpawnedPrefabModel->SetActive(!isBoxed);
    // The label's height depends on which of the two is active, so this has to follow the switch.
    FitLabelToModel();
    ShowDisplayCaseCards(!m_IsDragging);
}

// Does nothing for objects other than the display case. The cards are moved into place before they
// are shown, and stay hidden while the box stands in for the model, even when asked for.
void PlacedObjectDisplay::ShowDisplayCaseCards(bool isShown) const {
    if (!IsDisplayCase()) return;
    DisplayCaseCards& cards = Port<DisplayCaseCards>::Get();
    if (isShown) cards.UpdateCardPos(*m_ObjectGrp);
    cards.SetCardsShown(isShown && m_SpawnedPrefabModel->IsActiveSelf());
}

bool PlacedObjectDisplay::IgnoreObjectWorldUI() const {
    return m_CurrentPlacedObjectType != EPlacedObjectType::Shelf &&
           m_CurrentPlacedObjectType != EPlacedObjectType::Booster;
}

void PlacedObjectDisplay::UpdateLevelText(int level) {
    // The level is stored first because the refresh takes the upgrade time from it.
    m_Level = level;
    RefreshShelfData();
    if (IgnoreObjectWorldUI()) return;

    // One label is taken from the manager and kept across level changes. Objects that ignore the
    // label have returned by now, which is why the other methods check for null.
    if (!m_PlacedObjectUI) m_PlacedObjectUI = PlacedObjectWorldUIManager::GetPlacedObjectWorldUI();
    m_PlacedObjectUI->UpdateObjectInfo(GetNode().Position(), *m_CenterPivot, level);
    m_OriginalUICenterPos = m_CenterPivot->Position();
    FitLabelToModel();
    EvaluateBoosterGiver();
    CollectBoosts();
    UpdateCapacityUI();
    UpdateCardDisplayCapacityUI();
    m_PlacedObjectUI->GetNode().SetActive(true);
}

void PlacedObjectDisplay::FitLabelToModel() {
    if (!m_PlacedObjectUI) return;
    const bool isBoxed = !m_SpawnedPrefabModel->IsActiveSelf();
    const ModelRef& shown = isBoxed ? m_ShelfData->m_BoxModelPrefab : m_ShelfData->m_ModelPrefab;
    // A model 0.5 high gets its label at 0.75 + 0.1 = 0.85, one 1.2 high at 1.3.
    m_PlacedObjectUI->SetHeight(std::max(shown->bounds.max.y, kLowestTop) + kLabelClearance);
}

// Remembers where the label's pivot stands before a drag moves it, so that ShowUI can put it back
// there.
void PlacedObjectDisplay::OnShelfSelected() {
    if (m_PlacedObjectUI) m_OriginalUICenterPos = m_PlacedObjectUI->m_PivotGrp->Position();
}

void PlacedObjectDisplay::HideUI() {
    // Set before anything is hidden and kept until the drag ends, so that ShowUpgradingModel does
    // not bring the cards back in the meantime.
    m_IsDragging = true;
    if (m_PlacedObjectUI) m_PlacedObjectUI->GetNode().SetActive(false);
    ShowDisplayCaseCards(false);
}

void PlacedObjectDisplay::UIFollowDrag(Vec3 position, Vec3 pivotPosition) {
    if (!m_PlacedObjectUI) return;
    m_PlacedObjectUI->GetNode().SetPosition(position);
    m_PlacedObjectUI->m_PivotGrp->SetPosition(pivotPosition);
}

void PlacedObjectDisplay::ShowUI() {
    m_IsDragging = false;
    if (!m_PlacedObjectUI) return;
    UIFollowDrag(GetNode().Position(), m_OriginalUICenterPos);
    m_PlacedObjectUI->GetNode().SetActive(true);
    ShowDisplayCaseCards(true);
}

void PlacedObjectDisplay::OnRemove() {
    m_IsDragging = false;
    PlacedObjectWorldUIManager::GiveBack(m_PlacedObjectUI);
    ShowDisplayCaseCards(false);
    WithdrawBoost();
}

}  // namespace mg
