// Entering and leaving create mode and edit mode, and the buttons that act on the object in hand.

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "core/ui/IndicatorManager.h"
#include "engine/input/Input.h"
#include "online/backend/BackendLogin.h"
#include "shop/ShopGameMode.h"
#include "shop/customers/CustomerManager.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/placement/PlacementPreview.h"
#include "shop/ports/ObjectActionBar.h"

namespace mg {
namespace {

// There is only ever one main counter, and its first record is the shop's level, so that record is used again.
void Grant(EPlacedObjectIndex objectIndex, int level) {
    auto& records = CPlayerData::m_ShelfLevelDataList;
    const auto owned = std::ranges::find(records, Ordinal(objectIndex), &ShelfLevelData::objectIndex);
    // A counter record at level 3 that is granted level 5 is overwritten and marked as not placed.
    // Any other kind goes through CreateNewShelfLevel at each grant, even if a record of that kind
    // exists.
    if (objectIndex == EPlacedObjectIndex::MainCounter && owned != records.end()) {
        *owned = {.isPlaced = false, .objectIndex = Ordinal(objectIndex), .level = level};
    } else {
        InventoryBase::CreateNewShelfLevel(objectIndex, level);
    }
}

void PauseCustomersFor(const ShelfData& data) {
    // An object without collision leaves the customers as they are.
    if (data.hasCollision) CustomerManager::Instance()->OnEditModeEnter();
}

void SetCameraForPlacing(bool isPlacing) {
    ShopGameMode::SetDepthCamEnabled(isPlacing);
    ShopGameMode::CameraAllowMaxZoomOut(!isPlacing);
}

}  // namespace

void PlaceObjectManager::StartPlacingNewBuilding(EPlacedObjectIndex objectIndex) {
    // With the main counter in hand, nothing else can be started until it has been placed.
    if (MustPlacePreview()) return;
    // Whatever was selected goes back to where it stands, before the preview takes another look.
    if (m_Mode == Mode::Edit) ExitEditMode(false);
    // MovePreview drags the selected object's UI along, so a selection left over from edit mode
    // must not survive into create mode.
    m_CurrentSelectedPlacedObject = m_CurrentTappedPlacedObject = nullptr;
    // The kind is shown first because EnterCreateMode reads the preview's index and size.
    m_Preview->ShowKind(objectIndex);
    EnterCreateMode();
    PauseCustomersFor(m_Preview->GetShelfData());
}

void PlaceObjectManager::StartPlacingNewIAPBuilding(EPlacedObjectIndex objectIndex, int level) {
    Log::Message("StartPlacingNewIAPBuilding to {}", EnumName(objectIndex));
    // The record is written before placing starts, and ExitEditMode does not touch it, so an
    // object that is granted and then cancelled remains owned.
    Grant(objectIndex, level);
    StartPlacingNewBuilding(objectIndex);
}

void PlaceObjectManager::EnterCreateMode() {
    if (GameInstance::m_UnlockShopRoomMode) return;
    SetCameraForPlacing(true);
    BeginMode(Mode::Create);
    Port<ObjectActionBar>::Get().OnEnterBuildingCreateMode(m_Preview->GetObjectIndex());

    // The middle of the screen falls in the middle of the object's width, and in its front third.
    const Int2 size = m_Preview->GetShelfData().objectSize;
    const std::optional<Cell> middle = TouchRaycastCheck(Int2(Screen::Size()) / 2);
    // For an object of 4 by 6 and a middle cell of {30, 10}, the origin becomes {28, 8}. If the
    // ray misses the floor, the preview stays at its last cell.
    MovePreview(middle ? *middle - Cell(size.x / 2, size.y / 3) : m_Preview->GetCurrentCoordinate());
}

void PlaceObjectManager::ForceSelectPlacedObject(PlacedObjectDisplay* placedObject) {
    // While a room is being chosen there is no edit mode, and so no preview to stand in for the object.
    if (!placedObject || GameInstance::m_UnlockShopRoomMode) return;
    if (MustPlacePreview() && placedObject->GetPlacedObjectIndex() != EPlacedObjectIndex::MainCounter) return;
    // The object selected before is hidden behind the preview, so it must be shown again before
    // the pointer to it is replaced.
    ShowSelectedObject();
    m_CurrentSelectedPlacedObject = m_CurrentTappedPlacedObject = placedObject;
    m_Preview->ShowObject(*placedObject);
    // The preview now stands in for the object. ShowSelectedObject brings the real one back when
    // the mode ends or another is selected.
    placedObject->GetNode().SetActive(false);
    EnterEditMode();
}

// The selection must be set and the preview must already show it, which ForceSelectPlacedObject
// sees to. The pointer is not checked here.
void PlaceObjectManager::EnterEditMode() {
    PlacedObjectDisplay& selected = *m_CurrentSelectedPlacedObject;
    selected.OnShelfSelected();
    IndicatorManager::HideAllIndicator();
    SetCameraForPlacing(false);
    BeginMode(Mode::Edit);
    CheckBuildingOverlap();
    Port<ObjectActionBar>::Get().OnSelectBuildingObject(selected);
    SoundManager::GenericPopTap();
}

// Every change of mode passes through here and clears the gesture, so a press that began in one
// mode is not carried into the next.
void PlaceObjectManager::BeginMode(Mode mode) {
    m_Mode = mode;
    m_Gesture = {};
    m_IsRotated = m_IsWaitingGemInstantUpgrade = false;
    m_Preview->GetNode().SetActive(mode != Mode::Idle);
    if (mode != Mode::Idle) m_Preview->PlayAnimation();
    SetCameraCanDrag(true);
    // SetCameraCanDrag switches the override on, so this must come after it. In Idle the override
    // ends up off.
    GameInstance::m_EnableOverrideCameraCanDrag = mode != Mode::Idle;
}

// Does nothing while the main counter is in hand. The selection pointer is kept, unless the object
// is removed, so callers can still use it and clear it themselves.
void PlaceObjectManager::ExitEditMode(bool destroyObject) {
    if (MustPlacePreview()) return;
    SetCameraForPlacing(false);
    BeginMode(Mode::Idle);
    Port<ObjectActionBar>::Get().OnExitBuildingEditMode();
    // Shown even when it is about to be removed, because RemovePlacedObject leaves an object that
    // is being upgraded on the floor.
    ShowSelectedObject();
    if (destroyObject && m_CurrentSelectedPlacedObject) {
        RemovePlacedObject(*m_CurrentSelectedPlacedObject);
        OnLayoutChanged();
    }
}

void PlaceObjectManager::ShowSelectedObject() {
    if (!m_CurrentSelectedPlacedObject) return;
    m_CurrentSelectedPlacedObject->GetNode().SetActive(true);
    m_CurrentSelectedPlacedObject->ShowUI();
}

// Puts the selected object where the preview is, and ends edit mode.
void PlaceObjectManager::SaveSelectedObjectPlace() {
    PlacedObjectDisplay& selected = *m_CurrentSelectedPlacedObject;
    const PlacedObjectData place = m_Preview->GetPlacedObjectData();
    // The at call throws if the index is out of range, rather than writing past the list.
    PlacedObjectData& entry = CPlayerData::m_PlacedObjectDataList.at(selected.GetShelfIndex());
    // The place is written only if the record at this index is of the same kind. Otherwise the
    // object keeps its old place and reappears there as edit mode ends.
    if (entry.m_ObjectIndex == place.m_ObjectIndex) {
        entry = place;
        selected.UpdateObjectData(place);
        selected.UpdateCoveredCoordinateList(m_Preview->GetCoordinateAreaList());
        selected.UpdateLevelText(selected.GetShelfLevel());
    }
    OnLayoutChanged();
    ExitEditMode(false);
}

void PlaceObjectManager::MovePreview(Cell cell) {
    m_Preview->MoveTo(cell);
    // The overlap is checked after each move, so that the blocked state belongs to the cell the
    // preview is on now.
    CheckBuildingOverlap();
    if (m_CurrentSelectedPlacedObject) {
        m_CurrentSelectedPlacedObject->UIFollowDrag(m_Preview->GetNode().Position(), m_Preview->GetCenter());
    }
}

void PlaceObjectManager::SetCameraCanDrag(bool canDrag) {
    GameInstance::m_EnableOverrideCameraCanDrag = true;
    GameInstance::m_OverrideCameraCanDrag = canDrag;
}

void PlaceObjectManager::RotateBuilding() {
    if (m_Mode == Mode::Idle || m_IsWaitingGemCallback) return;
    // The release handlers read this: in edit mode the next tap saves the turn if the spot is
    // free, and in create mode a tap on empty floor no longer gives the object up.
    m_IsRotated = true;
    m_CurrentTappedPlacedObject = nullptr;
    if (m_CurrentSelectedPlacedObject) m_CurrentSelectedPlacedObject->HideUI();
    m_Preview->Turn();
    // The cell does not change, but the turned footprint may overlap something else, and the
    // selected object's UI has to follow the new centre.
    MovePreview(m_Preview->GetCurrentCoordinate());
    PauseCustomersFor(m_Preview->GetShelfData());
}

// A shop cannot do without its main counter.
bool PlaceObjectManager::MustPlacePreview() const {
    return m_Mode == Mode::Create && m_Preview->GetObjectIndex() == EPlacedObjectIndex::MainCounter;
}

bool PlaceObjectManager::CanCancelCreate() const {
    return CPlayerData::m_HasFinishedTutorial && m_Mode == Mode::Create && !MustPlacePreview();
}

void PlaceObjectManager::OnPressCancelCreateBuilding() {
    if (!CanCancelCreate() || m_IsWaitingGemCallback) return;
    // Uses the preview's kind to decide, so it comes while the preview still holds the object that
    // is being given up.
    ResumeCustomersUnlessDecorating();
    ExitEditMode(false);
    SetDontAllowTap();
    SoundManager::GenericCancel();
}

// Decorations tend to be placed several in a row, so the customers wait for the Done button.
void PlaceObjectManager::ResumeCustomersUnlessDecorating() const {
    const ShelfData& data = m_Preview->GetShelfData();
    // A builder lets the customers go on at once, even if its type is Deco.
    if (data.objectType != EPlacedObjectType::Deco || data.objectIndex == EPlacedObjectIndex::Builder) {
        CustomerManager::Instance()->OnEditModeExit();
    }
}

void PlaceObjectManager::OnPressUpgrade() {
    const PlacedObjectDisplay* selected = m_CurrentSelectedPlacedObject;
    if (!selected || selected->GetCurrentPlacedObjectType() == EPlacedObjectType::Deco) return;
    // An upgrade under way is only logged, and the screen opens either way.
    if (selected->IsShelfUpgading()) Log::Message("Shelf is upgrading");
    ShopGameMode::OpenShelfUpgradeScreen(selected->GetShelfIndex());
}

void PlaceObjectManager::OnPressRefillShelfButton() {
    const PlacedObjectDisplay* selected = m_CurrentSelectedPlacedObject;
    if (!selected || selected->GetCurrentPlacedObjectType() != EPlacedObjectType::Shelf) return;
    ExitEditMode(false);
    ShopGameMode::OpenShelfRefillScreen(selected->GetShelfIndex());
    // Cleared last, because the refill screen above still needs the object's index.
    m_CurrentSelectedPlacedObject = nullptr;
}

void PlaceObjectManager::OnPressLoadCloudObject() { BackendLogin::LoadAllCloudFiles(); }

}  // namespace mg
