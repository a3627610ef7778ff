/*
 * Shows the object in hand: its model on a coloured mat with four arrows, and for a booster its
 * reach. ShowKind or ShowObject sets the shelf data first, which nearly everything else reads;
 * both rebuild the display and end in MoveTo, which works out the cells covered at the current
 * origin and orientation. Turning passes through MoveTo too. Whether the spot is free is decided
 * outside and handed in through SetPlaneHighlightState.
 */
#include "shop/placement/PlacementPreview.h"

#include "core/content/InventoryBase.h"
#include "core/ui/kit/Theme.h"
#include "engine/anim/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "shop/ShopLayers.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/objects/PlacedObjectShelfItemPackDisplayGrp.h"

namespace mg {
namespace {

constexpr Color kFreeColor = Color::Hex(0x3FD873);
constexpr Color kBlockedColor = Color::Hex(0xFF4B43);

// In world units.
constexpr float kLift = 0.08f;
// Added on each side of the footprint; the rim then reaches out by its own width beyond the mat.
constexpr float kMatMargin = 0.08f;
constexpr float kRimWidth = 0.035f;
constexpr float kArrowGap = 0.38f;
// The reach circle's diameter is the booster's range plus this.
constexpr float kRangeMargin = 0.6f;

const AnimationClip& PickUp() {
    // The model jumps to 0.24, three times kLift, and settles at 0.08, so it stays slightly off
    // the floor for as long as it is in hand.
    static const AnimationClip clip =
        AnimationClip("PickUp")
            .Position("", {{0, 0}, {0.12f, {0, 3 * kLift, 0}, Ease::OutQuad}, {0.26f, {0, kLift, 0}}})
            .Scale("", {{0, {1.08f, 0.85f, 1.08f}}, {0.12f, {0.96f, 1.08f, 0.96f}}, {0.26f, 1}});
    return clip;
}

MeshRenderer& AddMark(Node& parent, std::string name, std::string_view model, Color tint = kWhite) {
    return parent.Spawn<MeshRenderer>(std::move(name), Models::Get(model)->mesh, Material{.tint = tint, .unlit = true});
}

// The size is passed as if it were a cell, which gives a length only while cell {0, 0} has its
// corner at the world origin.
Vec3 WorldSize(const ShelfData& data) { return FloorGrid::CornerOf(data.objectSize); }

}  // namespace

void PlacementPreview::Build() {
    // The nodes are nested by task: the component's own node sits on the origin cell, ObjectGrp
    // turns, CenterPivot marks the middle of the footprint, and MeshGrp carries the animation, so
    // the mat stays flat while the model bounces.
    m_ObjectGrp = &GetNode().AddChild("ObjectGrp");
    m_EditDisplayCenterPivot = &m_ObjectGrp->AddChild("CenterPivot");
    Node& center = *m_EditDisplayCenterPivot;
    m_AreaEffectUI = &AddMark(center, "Range", "tiles/Range", kit::Palette::Coins.WithAlpha(0.3f)).GetNode();
    AddMark(*m_AreaEffectUI, "Edge", "tiles/RangeEdge", kit::Palette::Coins);

    m_PlaneHighlightRim = &AddMark(center, "Rim", "tiles/Mat");
    m_PlaneHighlightMesh = &AddMark(center, "Mat", "tiles/Mat");
    // The mat and the larger rim use the same flat model, so the mat is raised a little to keep
    // the two from flickering through each other.
    m_PlaneHighlightMesh->GetNode().SetLocalPosition({0, 0.006f, 0});
    m_MeshGrp = &center.AddChild("MeshGrp");
    m_Anim = &m_MeshGrp->Add<Animation>(PickUp());
    for (Node* inHand : {&m_PlaneHighlightRim->GetNode(), &m_PlaneHighlightMesh->GetNode(), m_MeshGrp}) {
        inHand->SetLayer(ShopLayer::kPreview);
    }

    for (int side = 0; side < std::ssize(m_Arrows); ++side) {
        m_Arrows[side] = &AddMark(center, "Arrow", "tiles/Arrow");
        Node& arrow = m_Arrows[side]->GetNode();
        // The four arrows stand at 0, 90, 180 and 270 degrees. UpdatePlaneScaleBasedOnBuildingSize
        // reads this rotation back to find the side each one belongs to.
        arrow.SetLocalRotation(Euler(0, 90.f * side, 0));
        AddMark(arrow, "Outline", "tiles/ArrowOutline");
        // The far two would show through the model if they were drawn over everything.
        arrow.SetLayerRecursively(ShopLayer::kPreview);
    }
    GetNode().SetActive(false);
}

// The last coordinate is left alone, and EnterCreateMode falls back on it when the middle of the
// screen is not over the floor.
void PlacementPreview::ShowKind(EPlacedObjectIndex objectIndex) {
    m_ShelfData = InventoryBase::GetShelfData(objectIndex);
    m_OrientationIndex = 0;
    EvaluateObjectDisplay(nullptr);
}

// Takes over the cell and orientation too, so the preview covers exactly the place of the object
// it stands in for.
void PlacementPreview::ShowObject(PlacedObjectDisplay& placedObject) {
    m_ShelfData = placedObject.GetShelfData();
    m_OrientationIndex = placedObject.GetOrientationIndex();
    m_CurrentCoordinate = placedObject.GetCurrentCoordinate();
    EvaluateObjectDisplay(&placedObject);
}

void PlacementPreview::EvaluateObjectDisplay(PlacedObjectDisplay* placedObject) {
    const int level = placedObject ? placedObject->GetShelfLevel() : 0;
    // Level 0 with an upgrade running means the object is still being built for the first time. It
    // is shown as its box, or as the normal model if it has none.
    const bool isBeingBuilt = placedObject && level == 0 && placedObject->IsShelfUpgading();
    if (const Model* box = isBeingBuilt ? m_ShelfData->m_BoxModelPrefab.Get() : nullptr) {
        SpawnModel(*box);
    } else {
        const Model& model = *m_ShelfData->m_ModelPrefab.Get();
        Node& copy = SpawnModel(model);
        if (auto* stock = placedObject ? PlacedObjectShelfItemPackDisplayGrp::AddTo(copy, model) : nullptr) {
            placedObject->UpdateCapacityUI();
            stock->CopyMeshList(placedObject->GetShelfItemPackDisplayGrp());
        }
    }

    m_AreaEffectUI->SetActive(m_ShelfData->objectType == EPlacedObjectType::Booster);
    if (m_AreaEffectUI->IsActiveSelf()) {
        // A range of 4 gives a circle 4.6 across. A new object has no display yet and uses the
        // boost data of level 0.
        const float diameter = m_ShelfData->GetBoostData(level).range + kRangeMargin;
        m_AreaEffectUI->SetLocalScale({diameter, 1, diameter});
    }
    UpdatePlaneScaleBasedOnBuildingSize();
    EvaluateRotatedBuildingSize();
}

Node& PlacementPreview::SpawnModel(const Model& model) {
    if (m_SpawnedPrefabModel) {
        // Hidden at once, so that the old model cannot appear together with the new one if it is
        // destroyed later.
        m_SpawnedPrefabModel->SetActive(false);
        m_SpawnedPrefabModel->Destroy();
    }
    m_ModelHeight = model.bounds.max.y;
    m_SpawnedPrefabModel = &model.Instantiate(*m_MeshGrp);
    // The group squashes about the middle, and a model's origin is its corner.
    m_SpawnedPrefabModel->SetLocalPosition(-WorldSize(*m_ShelfData) / 2.f);
    return *m_SpawnedPrefabModel;
}

void PlacementPreview::PlayAnimation() { m_Anim->Replay(); }

// Needs the shelf data to be set. It does not check for overlap, so the manager moves the preview
// through its own MovePreview, which does.
void PlacementPreview::MoveTo(Cell origin) {
    m_CurrentCoordinate = origin;
    GetNode().SetPosition(FloorGrid::CornerOf(origin));
    const PlacedObjectRange range = FloorGrid::GetAreaRangeData(m_OrientationIndex, m_ShelfData->objectSize);
    m_CoordinateAreaList = FloorGrid::GetCoveredAreaList(origin, range);
    // Worked out from the covered cells, so it has to follow them.
    m_TouchExtraCoordinateAreaList =
        FloorGrid::GetTouchExtraCoveredAreaList(m_CoordinateAreaList, m_ShelfData->heightExtra);
}

void PlacementPreview::Turn() {
    // The last orientation wraps round to 0.
    m_OrientationIndex = (m_OrientationIndex + 1) % FloorGrid::kOrientationCount;
    EvaluateRotatedBuildingSize();
}

void PlacementPreview::EvaluateRotatedBuildingSize() {
    const ModelPose pose = FloorGrid::GetModelPose(m_OrientationIndex, m_ShelfData->objectSize);
    m_ObjectGrp->SetLocalPosition(pose.offset);
    m_ObjectGrp->SetLocalRotation(pose.rotation);
    // The origin stays, but a turned footprint covers other cells, so the lists are worked out
    // again.
    MoveTo(m_CurrentCoordinate);
}

// The mat and the arrows turn with the model, so they are laid out for the unturned size.
void PlacementPreview::UpdatePlaneScaleBasedOnBuildingSize() {
    const Vec3 size = WorldSize(*m_ShelfData);
    // The margin counts on both sides: a width of 2 becomes 2.16 for the mat and 2.23 for the rim,
    // which leaves 0.035 of rim showing on each side.
    const auto widened = [size](float margin) { return Vec3(size.x + 2 * margin, 1, size.z + 2 * margin); };
    m_EditDisplayCenterPivot->SetLocalPosition(size / 2.f);
    m_PlaneHighlightMesh->GetNode().SetLocalScale(widened(kMatMargin));
    m_PlaneHighlightRim->GetNode().SetLocalScale(widened(kMatMargin + kRimWidth));
    for (MeshRenderer* arrow : m_Arrows) {
        const Vec3 outwards = arrow->GetNode().LocalRotation() * Vec3(0, 0, -1);
        // The vectors are multiplied part by part, so each arrow moves along its own axis only.
        // For an object 2 wide and 4 deep, the first arrow lands at z = -(2 + 0.38) = -2.38.
        arrow->GetNode().SetLocalPosition(outwards * (size / 2.f + kArrowGap));
    }
}

void PlacementPreview::SetPlaneHighlightState(bool isBlocked) {
    m_ObjectBlocked = isBlocked;
    const Color color = isBlocked ? kBlockedColor : kFreeColor;
    m_PlaneHighlightMesh->SetTint(color);
    // Only the arrow itself is tinted. Its outline is a separate child mark and keeps its colour,
    // as does the rim.
    for (MeshRenderer* arrow : m_Arrows) arrow->SetTint(color);
}

EPlacedObjectIndex PlacementPreview::GetObjectIndex() const { return m_ShelfData->objectIndex; }

PlacedObjectData PlacementPreview::GetPlacedObjectData() const {
    return {Ordinal(GetObjectIndex()), m_OrientationIndex, m_CurrentCoordinate.x, m_CurrentCoordinate.y};
}

// The extra cells count for touching but are not part of the footprint, so a tall object can also
// be grabbed by the part that rises above its base.
bool PlacementPreview::IsTouchedAt(Cell cell) const {
    return Contains(m_CoordinateAreaList, cell) || Contains(m_TouchExtraCoordinateAreaList, cell);
}

Vec3 PlacementPreview::GetCenter() const { return m_EditDisplayCenterPivot->Position(); }

}  // namespace mg
