// The saved layout: loading and repairing it, taking objects out of it, and the objects that a fresh shop starts with.

#include <map>
#include <ranges>

#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "shop/customers/CustomerManager.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/objects/UpgradeRules.h"
#include "shop/pathfinding/PathfindingManager.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/placement/PlacementPreview.h"

namespace mg {
namespace {

using enum EPlacedObjectIndex;

// Lets the rooms, which hear the same record, restore themselves first.
constexpr float kLoadDelay = 0.01f;
const Cell kMainCounterCell{33, 6};
// Indexed by the number of builders already owned, so a player who has one gets the second at {38,
// 8}.
const std::array<Cell, 2> kStartingBuilderCells{{{31, 8}, {38, 8}}};

int LimitOf(int objectIndex) {
    return InventoryBase::GetCreatedShelfCountLimit(static_cast<EPlacedObjectIndex>(objectIndex));
}

// Counts saved records, not spawned objects, so it can be asked whether or not the displays exist
// yet.
int CountOnFloor(int objectIndex) {
    return static_cast<int>(
        std::ranges::count(CPlayerData::m_PlacedObjectDataList, objectIndex, &PlacedObjectData::m_ObjectIndex));
}

bool HasMainCounter() { return CountOnFloor(Ordinal(MainCounter)) > 0; }

// Keeps the earliest records of each kind: with a limit of 2 and three records of one kind, the
// third is dropped. The order of the kept ones does not change.
void RemoveLevelRecordsBeyondLimit() {
    std::map<int, int> counts;
    std::vector<ShelfLevelData> kept;
    for (const ShelfLevelData& record : CPlayerData::m_ShelfLevelDataList) {
        if (++counts[record.objectIndex] <= LimitOf(record.objectIndex)) kept.push_back(record);
    }
    CPlayerData::m_ShelfLevelDataList = std::move(kept);
}

// Where more records of a kind claim to be placed than stand on the floor, the first goes back to storage.
void RepairPlacedFlags() {
    // The pointers point into the saved list itself, so nothing may be added to or removed from
    // that list before the loop below is done.
    std::map<int, std::vector<ShelfLevelData*>> placedByKind;
    for (ShelfLevelData& record : CPlayerData::m_ShelfLevelDataList) {
        if (record.isPlaced) placedByKind[record.objectIndex].push_back(&record);
    }
    for (const auto& [kind, records] : placedByKind) {
        const int standing = CountOnFloor(kind);
        // A kind with nothing on the floor is left as it is. With two standing and three records
        // marked as placed, the first record loses its mark and two remain.
        if (standing > 0 && std::ssize(records) > standing) records.front()->isPlaced = false;
    }
}

// RemovePlacedObject still reads the object after this call, so it relies on Destroy not freeing
// the component at once.
void Discard(PlacedObjectDisplay& placedObject) {
    placedObject.OnRemove();
    placedObject.GetNode().SetActive(false);
    placedObject.GetNode().Destroy();
}

}  // namespace

void PlaceObjectManager::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    After(kLoadDelay, [this] { LoadPlacedObject(); });
}

void PlaceObjectManager::OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) {
    StartRoutine(OpenShopOnceLoaded());
}

Routine PlaceObjectManager::OpenShopOnceLoaded() {
    // After a restart a quick backend can be done before the layout is.
    while (!m_IsLayoutLoaded) co_await NextFrame();
    // The exchange clears the request as it reads it, so one request empties the floor once.
    if (std::exchange(GameInstance::m_ForceRemoveAllPlacedShelf, false)) RemoveAllPlacedObject();
    const int counterLevel = InventoryBase::GetMainCounterLevel();
    // The counter is owned but does not stand anywhere, so it is put in the player's hand.
    // MustPlacePreview then keeps create mode open until it has been placed.
    if (!HasMainCounter() && counterLevel > 0) {
        StartPlacingNewIAPBuilding(MainCounter, counterLevel);
    } else if (!HasMainCounter()) {
        // A counter at level 0 could be neither built nor cancelled.
        PlaceStartingObjects();
    }
    UpdateSellCardCountUI();
}

// Objects are spawned in the order of the saved list, which gives each the same index in both
// lists. The surplus objects go before RepairPlacedFlags, because that step compares the level
// records with what is left on the floor. The loaded flag comes last, since it lets
// OpenShopOnceLoaded go on and work with the layout.
void PlaceObjectManager::LoadPlacedObject() {
    DestroyAllPlacedObject();
    for (const PlacedObjectData& data : CPlayerData::m_PlacedObjectDataList) {
        PlacedObjectDisplay& object = SpawnPlacedObject(data);
        object.UpdateLevelText(InventoryBase::LoadShelfLevel(object.GetShelfIndex()));
        object.LoadUpgradeTimePassed();
    }
    RemoveObjectsBeyondLimit();
    RemoveLevelRecordsBeyondLimit();
    RepairPlacedFlags();
    OnLayoutChanged();
    m_IsLayoutLoaded = true;
}

PlacedObjectDisplay& PlaceObjectManager::SpawnPlacedObject(const PlacedObjectData& data) {
    auto& object = m_PlacedObjectDisplayParentGrp->Spawn<PlacedObjectDisplay>("Object");
    object.UpdateObjectData(data);
    // The size before the push is the position the object is about to take: 0 for the first one.
    object.UpdateIndex(static_cast<int>(m_PlacedObjectList.size()));
    object.CalculateCoveredCoordinateList();
    m_PlacedObjectList.push_back(&object);
    if (object.GetCurrentPlacedObjectType() == EPlacedObjectType::Shelf) m_PlacedObjectShelfList.push_back(&object);
    return object;
}

// Callers run this once after a whole batch of changes, not for each object, so RemovePlacedObject
// leaves it to them.
void PlaceObjectManager::OnLayoutChanged() {
    PathfindingManager::Instance()->RefreshNeighbourNode();
    UpdateBoosterShelfList(nullptr);
    RefreshAllBoosterGiver();
}

// The objects nearest the end of the layout are the ones kept.
void PlaceObjectManager::RemoveObjectsBeyondLimit() {
    m_CanUpdateShelfLevelData = false;
    std::map<int, int> counts;
    // A copy, because RemovePlacedObject erases from the list being walked.
    const ObjectList objects = m_PlacedObjectList;
    for (PlacedObjectDisplay* object : objects | std::views::reverse) {
        const int kind = object->GetObjectIndex();
        // With a limit of 2 and objects of one kind at 1, 4 and 6, the walk meets 6 and 4 first
        // and keeps them, then removes 1. One that is being upgraded stays even beyond the limit,
        // as RemovePlacedObject refuses it.
        if (++counts[kind] > LimitOf(kind)) RemovePlacedObject(*object);
    }
    m_CanUpdateShelfLevelData = true;
}

// An object's index is its position in both m_PlacedObjectList and m_PlacedObjectDataList, so both
// must lose the same entry, and everything behind it must be renumbered before anyone looks up an
// index again.
void PlaceObjectManager::RemovePlacedObject(PlacedObjectDisplay& placedObject) {
    const int index = placedObject.GetShelfIndex();
    // Callers cannot take the removal for granted: an object that is being upgraded stays on the
    // floor with its stock and its record.
    if (InventoryBase::IsShelfUpgrading(index)) return;
    // The stock is looked up by index, so it is returned before the indexes shift.
    for (const ShelfStockItem& stock : InventoryBase::GetShelfItemList(index)) {
        InventoryBase::AddStock(stock.itemType, stock.count);
    }
    Discard(placedObject);
    for (ObjectList* list : AllLists()) std::erase(*list, &placedObject);
    CPlayerData::m_PlacedObjectDataList.erase(CPlayerData::m_PlacedObjectDataList.begin() + index);
    InventoryBase::OnShelfRemoved(index, placedObject.GetPlacedObjectIndex(), placedObject.GetShelfLevel());
    // After removing 2 out of five objects, 3 becomes 2 and then 4 becomes 3. Going upwards means
    // that each new index has already been vacated when it is handed out.
    for (int position = index; position < std::ssize(m_PlacedObjectList); ++position) {
        InventoryBase::ReplaceShelfIndex(position + 1, position);
        m_PlacedObjectList[position]->UpdateIndex(position);
    }
    if (m_CurrentSelectedPlacedObject == &placedObject) m_CurrentSelectedPlacedObject = nullptr;
}

void PlaceObjectManager::DestroyAllPlacedObject() {
    // The selection is dropped first, so that ExitEditMode has no object to show again. The mode
    // is set to Idle before that call because MustPlacePreview holds only in create mode and would
    // otherwise make it return early.
    m_CurrentSelectedPlacedObject = m_CurrentTappedPlacedObject = nullptr;
    // Even a main counter in hand is given up.
    if (std::exchange(m_Mode, Mode::Idle) != Mode::Idle) ExitEditMode(false);
    for (PlacedObjectDisplay* object : m_PlacedObjectList | std::views::reverse) Discard(*object);
    for (ObjectList* list : AllLists()) list->clear();
}

// Removal and teardown go through these lists together. Another list of object pointers has to be
// added here, or it would keep pointers to destroyed objects.
std::array<PlaceObjectManager::ObjectList*, 5> PlaceObjectManager::AllLists() {
    return {&m_PlacedObjectList, &m_PlacedObjectShelfList, &m_UpgradingPlacedObjectList, &m_UpgradedPlacedObjectList,
            &m_ActiveBoosterObjectList};
}

void PlaceObjectManager::RemoveAllPlacedObject() {
    ExitEditMode(false);
    const ObjectList objects = m_PlacedObjectList;
    // From the back, so that an object usually leaves with nothing behind it to renumber.
    for (PlacedObjectDisplay* object : objects | std::views::reverse) RemovePlacedObject(*object);
    OnLayoutChanged();
    // A counter that is being upgraded has stayed; a building site on its cell leaves the choice to the player.
    if (const int level = InventoryBase::GetMainCounterLevel(); level > 0 && !HasMainCounter()) {
        // This also moves the preview to the counter's cell, so the IsBlocked test below is about
        // that cell. If it is blocked, the counter stays in hand in create mode.
        StartPlacingGrantedAt(MainCounter, level, kMainCounterCell);
        if (!m_Preview->IsBlocked()) FinishPlacingGranted();
    }
    AnnounceBuilderCount();
}

void PlaceObjectManager::ClearAllPlacedObject() {
    // This destroys only the displays. The saved lists have to be emptied as well before Init, or
    // LoadPlacedObject would bring the old objects back.
    DestroyAllPlacedObject();
    CPlayerData::m_PlacedObjectDataList.clear();
    CPlayerData::m_ShelfLevelDataList.clear();
    CPlayerData::m_ShelfInventoryDataList.clear();
    AnnounceBuilderCount();
    CEventManager::QueueEvent(CEventPlayer_OnMainCounterLevelUp(1));
    Init();
}

void PlaceObjectManager::Init() {
    ExitEditMode(false);
    LoadPlacedObject();
    PlaceStartingObjects();
}

void PlaceObjectManager::PlaceStartingObjects() {
    if (InventoryBase::GetMainCounterLevel() == 0) {
        StartPlacingGrantedAt(MainCounter, 1, kMainCounterCell);
        // The counter has to be out of hand before the builders follow, because
        // StartPlacingNewBuilding refuses while MustPlacePreview holds.
        FinishPlacingGranted();
    }
    // Only the missing builders are added: with one owned the loop runs once, with two or more not
    // at all.
    for (int owned = InventoryBase::GetTotalBuilderCount(); owned < std::ssize(kStartingBuilderCells); ++owned) {
        StartPlacingGrantedAt(Builder, 1, kStartingBuilderCells[owned]);
        FinishPlacingGranted();
    }
    AnnounceBuilderCount();
}

void PlaceObjectManager::StartPlacingGrantedAt(EPlacedObjectIndex objectIndex, int level, Cell cell) {
    StartPlacingNewIAPBuilding(objectIndex, level);
    // Entering create mode puts the preview in the middle of the screen, so the wanted cell can be
    // set only afterwards.
    MovePreview(cell);
}

void PlaceObjectManager::FinishPlacingGranted() {
    EvaluateCreateNewObject();
    // Starting to place a kind with collision has paused the customers, and no button press
    // follows here to let them go on.
    CustomerManager::Instance()->OnEditModeExit();
    ExitEditMode(false);
    m_CurrentSelectedPlacedObject = nullptr;
}

}  // namespace mg
