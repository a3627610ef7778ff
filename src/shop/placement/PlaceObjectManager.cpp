// The manager's frame step, and its answers about what stands where.

#include "shop/placement/PlaceObjectManager.h"

#include <ranges>

#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/ShopEvents.h"
#include "core/player/GameInstance.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "shop/ShopLayers.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/LevelUpEffects.h"
#include "shop/placement/PlacementPreview.h"
#include "shop/rooms/UnlockableRoomManager.h"

namespace mg {
namespace {

// About six frames at 60 frames a second.
constexpr float kNoTapSeconds = 0.1f;
// Reaches far beyond the grid, so that a dragged object follows the finger over the street too.
const Vec3 kFloorColliderSize{400, 1, 400};

// A cell outside the grid lies in no room.
bool IsUsable(Cell cell) {
    const UnlockableRoom* room = UnlockableRoomManager::FindRoomUsingCoord(cell.x, cell.y);
    return room && room->IsRoomUnlocked();
}

// The list must not be empty, since an element is read in any case; both callers test for that
// first.
auto PickAny(const auto& list) { return list[Random::Range(0, static_cast<int>(list.size()))]; }

}  // namespace

void PlaceObjectManager::Build() {
    Node& floor = GetNode().AddChild("Floor");
    floor.SetLayer(ShopLayer::kFloor);
    // The centre lies half the height down, so the box reaches from y = -1 to y = 0 and its top is
    // the floor.
    floor.Add<BoxCollider>(kFloorColliderSize, Vec3(0, -kFloorColliderSize.y / 2, 0));
    m_PlacedObjectDisplayParentGrp = &GetNode().AddChild("PlacedObjects");
    m_Preview = &GetNode().Spawn<PlacementPreview>("Preview");
    m_LevelUpEffects = &GetNode().Spawn<LevelUpEffects>("LevelUpEffects");
}

void PlaceObjectManager::OnEnable() {
    CEventManager::AddListener(this, &PlaceObjectManager::OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &PlaceObjectManager::OnFinishBackendDataLoading);
    CEventManager::AddListener(this, &PlaceObjectManager::OnCloseGemInstantUpgradeScreen);
}

void PlaceObjectManager::OnDisable() {
    CEventManager::RemoveListeners(this);
    // A restart in the middle of a drag must not leave the next scene's camera held.
    GameInstance::m_EnableOverrideCameraCanDrag = false;
}

void PlaceObjectManager::Update() {
    if (GameInstance::m_IsGameRestarting) return;
    // Comes before the checks below, so build timers keep running while the floor takes no input
    // or a gem purchase is pending.
    AdvanceTimers();
    if (!GameInstance::m_CanDragMainMenuSlider || m_IsWaitingGemCallback) return;
    if (m_NoTapTimer > 0) {
        // Forgets a press that began before or during the pause, so that its release is not taken
        // for a tap afterwards.
        m_Gesture = {};
        m_NoTapTimer -= Time::Delta();
    } else if (m_Mode == Mode::Idle) {
        StepIdle();
    } else {
        StepPlacing();
    }
}

void PlaceObjectManager::SetDontAllowTap() { Instance()->m_NoTapTimer = kNoTapSeconds; }

// `except` lets an object be tested against all the others without its own cells getting in the
// way; with null, every object counts.
bool PlaceObjectManager::IsCovered(Cell cell, const PlacedObjectDisplay* except) const {
    return std::ranges::any_of(m_PlacedObjectList, [=](const PlacedObjectDisplay* object) {
        return object != except && Contains(object->GetCoordinateAreaList(), cell);
    });
}

void PlaceObjectManager::CheckBuildingOverlap() {
    // One bad cell is enough to block the whole preview. The selected object is left out, so it
    // can be moved by less than its own size and overlap its old place.
    m_Preview->SetPlaneHighlightState(std::ranges::any_of(m_Preview->GetCoordinateAreaList(), [this](Cell cell) {
        return !IsUsable(cell) || IsCovered(cell, m_CurrentSelectedPlacedObject);
    }));
}

PlacedObjectDisplay* PlaceObjectManager::GetPlacedObjectWithHighestLevel(EPlacedObjectIndex objectIndex) {
    PlacedObjectDisplay* highest = nullptr;
    for (PlacedObjectDisplay* object : GetPlacedObjectList()) {
        // Starting from 0 keeps out objects whose first build is not done, and the strict
        // comparison keeps the earlier of two equals: levels 0, 2, 2 give the second object.
        const int levelToBeat = highest ? highest->GetShelfLevel() : 0;
        if (object->GetPlacedObjectIndex() == objectIndex && object->GetShelfLevel() > levelToBeat) highest = object;
    }
    return highest;
}

Cell PlaceObjectManager::GetRandomAreaOfInterestCoord() {
    const ObjectList& shelves = Instance()->m_PlacedObjectShelfList;
    // With no shelf at all the answer is (0, 0) too, so callers can't tell it from a real place in
    // that cell.
    if (shelves.empty()) return {0, 0};
    CellList cells = PickAny(shelves)->GetAreaOfInterestList();
    // Drops places in locked rooms or off the grid before the draw, so that the choice is among
    // usable cells. Whether another object stands there is not tested.
    std::erase_if(cells, std::not_fn(IsUsable));
    return cells.empty() ? Cell(0, 0) : PickAny(cells);
}

PlacedObjectDisplay* PlaceObjectManager::OverlappedAreaInterest(Cell coord) const {
    for (PlacedObjectDisplay* object : m_PlacedObjectList) {
        if (Contains(object->GetAreaOfInterestList(), coord)) return object;
    }
    return nullptr;
}

std::vector<int> PlaceObjectManager::GetShelfIndexWIthValidAreaOfInterest() const {
    std::vector<int> reachable;
    for (const PlacedObjectDisplay* shelf : m_PlacedObjectShelfList) {
        // The order of the places matters, as the scan ends at the first unusable one. If the
        // second of three lies in a locked room, the first alone is tested.
        auto scanned = shelf->GetAreaOfInterestList() | std::views::take_while(IsUsable);
        if (std::ranges::any_of(scanned, [&](Cell cell) { return !IsCovered(cell, shelf); })) {
            reachable.push_back(shelf->GetShelfIndex());
        }
    }
    return reachable;
}

void PlaceObjectManager::UpdateSellCardCountUI() {
    const ObjectList& objects = GetPlacedObjectList();
    const auto displayCase =
        std::ranges::find(objects, EPlacedObjectIndex::SellCardDisplay, &PlacedObjectDisplay::GetPlacedObjectIndex);
    // Updates the first display case in the list and does nothing when none stands.
    if (displayCase != objects.end()) (*displayCase)->UpdateCardDisplayCapacityUI();
}

void PlaceObjectManager::RefreshAllCapacityUI() {
    for (PlacedObjectDisplay* object : GetPlacedObjectList() | std::views::reverse) object->UpdateCapacityUI();
}

float PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect effectType) {
    const int effect = Ordinal(effectType);
    // An effect outside the table has no power instead of reading past the array: valid indices
    // run from 0 to 14.
    return effect >= 0 && effect < kBoostPowerCount ? Instance()->m_BoostPowerList[effect] : 0;
}

void PlaceObjectManager::UpdateBoosterShelfList(PlacedObjectDisplay* boosterObject) {
    if (boosterObject) ListOnce(m_ActiveBoosterObjectList, *boosterObject);
    // The sums start from zero and run over the whole list each time, so calling this again for a
    // known booster does not count it twice.
    m_BoostPowerList = {};
    for (const PlacedObjectDisplay* booster : m_ActiveBoosterObjectList) {
        const BoosterData boost = booster->GetObjectBoost();
        // Each power is rounded before it is added, so two boosters of 1.4 make 2, not 3. Unlike
        // the getter, at() throws for a type outside the table.
        m_BoostPowerList.at(Ordinal(boost.boosterType)) += RoundToInt(boost.powerLevel);
    }
}

void PlaceObjectManager::RefreshAllBoosterGiver() {
    for (PlacedObjectDisplay* object : m_PlacedObjectList) object->EvaluateBoosterGiver();
}

// Compares addresses, not contents: two objects of the same kind are both listed, while one object
// keeps its first position however often it is added.
void PlaceObjectManager::ListOnce(ObjectList& list, PlacedObjectDisplay& placedObject) {
    if (std::ranges::find(list, &placedObject) == list.end()) list.push_back(&placedObject);
}

}  // namespace mg
