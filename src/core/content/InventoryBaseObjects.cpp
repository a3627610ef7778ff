// The saved objects: those owned, those placed, and the builders. An owned entry has no position, so it is tied to a
// placed one only by kind and level.

#include <algorithm>
#include <cstdint>

#include "core/content/InventoryBase.h"
#include "core/content/InventoryRecords.h"
#include "core/content/ports/LiveVehicles.h"
#include "core/content/ports/PlacedObjects.h"

namespace mg {
namespace {

// The view is lazy and yields the saved entries themselves, so a change made through it reaches
// the save. It must not be used across an append to the list, which can move the entries.
auto OwnedOfKind(EPlacedObjectIndex kind) {
    return CPlayerData::m_ShelfLevelDataList |
           std::views::filter([kind](const ShelfLevelData& owned) { return owned.objectIndex == Ordinal(kind); });
}

ShelfLevelData* FirstStored(EPlacedObjectIndex kind) {
    for (ShelfLevelData& owned : OwnedOfKind(kind)) {
        if (!owned.isPlaced) return &owned;
    }
    return nullptr;
}

// Placed objects of the same kind and level cannot be told apart in this list, so any matching
// entry will do and the first is taken.
ShelfLevelData* FirstPlaced(EPlacedObjectIndex kind, int level) {
    for (ShelfLevelData& owned : OwnedOfKind(kind)) {
        if (owned.isPlaced && owned.level == level) return &owned;
    }
    return nullptr;
}

// This takes the index as a position in the list and throws outside it, whereas FindShelfEntry's
// callers do nothing when there is no entry. The entries must therefore stand in the same order as
// the layout.
ShelfInventoryData& EntryAt(int position) { return CPlayerData::m_ShelfInventoryDataList.at(position); }

}  // namespace

int InventoryBase::GetCreatedShelfCount(EPlacedObjectIndex objectIndex) {
    return static_cast<int>(std::ranges::distance(OwnedOfKind(objectIndex)));
}

int InventoryBase::GetUnplacedShelfCount(EPlacedObjectIndex objectIndex) {
    return static_cast<int>(std::ranges::count(OwnedOfKind(objectIndex), false, &ShelfLevelData::isPlaced));
}

int InventoryBase::GetMainCounterLevel() {
    auto counters = OwnedOfKind(EPlacedObjectIndex::MainCounter);
    // The first owned counter decides, whether it is placed or in storage.
    return counters.empty() ? 0 : counters.front().level;
}

int InventoryBase::GetTotalBuilderCount() { return GetCreatedShelfCount(EPlacedObjectIndex::Builder); }

int InventoryBase::GetCurrentBuilderUsedCount() {
    // No count of busy builders is saved; each running upgrade of an object or vehicle takes one.
    // With 3 builders, one object and one vehicle under way, 1 is available.
    return Port<PlacedObjects>::Get().GetCurrentUpgradingObjectCount() +
           Port<LiveVehicles>::Get().GetCurrentUpgradingObjectCount();
}

int InventoryBase::GetAvailableBuilderCount() { return GetTotalBuilderCount() - GetCurrentBuilderUsedCount(); }

bool InventoryBase::HasPlacedShelf(EPlacedObjectIndex objectIndex, int levelCheck) {
    return std::ranges::any_of(OwnedOfKind(objectIndex), [levelCheck](const ShelfLevelData& owned) {
        return owned.isPlaced && owned.level >= levelCheck;
    });
}

int InventoryBase::GetShelfLevel(EPlacedObjectIndex objectIndex, bool createNewData) {
    if (const ShelfLevelData* stored = FirstStored(objectIndex)) return stored->level;
    // Placed copies do not count as stored, so when all copies are placed this adds one more owned
    // entry.
    if (createNewData) CreateNewShelfLevel(objectIndex, 0);
    return 0;
}

int InventoryBase::GetShelfHighestLevelReached(EPlacedObjectIndex objectIndex) {
    int highest = 0;
    for (const ShelfLevelData& owned : OwnedOfKind(objectIndex)) highest = std::max(highest, owned.level);
    return highest;
}

namespace {

// The kinds' ordinals lie in three runs far apart, and None before them: each kind has a slot of its own, found by
// ordinal, and anything else none.
struct KindSlots {
    std::vector<int> byOrdinal;
    int first = 0;
    int count = 0;

    // The table spans the lowest to the highest ordinal, with -1 in the gaps. Ordinals 10, 11 and
    // 500 would give 491 places, of which 0, 1 and 490 hold slots 0, 1 and 2. The list of kinds
    // must not be empty.
    KindSlots() {
        const std::vector<EPlacedObjectIndex> kinds = EnumValues<EPlacedObjectIndex>();
        const auto [low, high] = std::ranges::minmax(kinds, {}, [](EPlacedObjectIndex kind) { return Ordinal(kind); });
        first = Ordinal(low);
        byOrdinal.assign(static_cast<std::size_t>(Ordinal(high) - first) + 1, -1);
        for (const EPlacedObjectIndex kind : kinds) byOrdinal[Ordinal(kind) - first] = count++;
    }
    int Of(int ordinal) const {
        // A saved ordinal can be any int, so the subtraction is done in 64 bits, where it cannot
        // overflow.
        const std::int64_t at = std::int64_t{ordinal} - first;
        return at >= 0 && at < std::ssize(byOrdinal) ? byOrdinal[at] : -1;
    }
};

const KindSlots& Slots() {
    // Built once, on first use. Filling and reading the levels go through the same table, so their
    // slots agree.
    static const KindSlots slots;
    return slots;
}

}  // namespace

// The levels are a snapshot: an upgrade made after construction does not show until a new object
// is built.
InventoryBase::ShelfHighestLevels::ShelfHighestLevels() : m_BySlot(Slots().count, 0) {
    for (const ShelfLevelData& owned : CPlayerData::m_ShelfLevelDataList) {
        // An entry of no kind is never asked about.
        if (const int slot = Slots().Of(owned.objectIndex); slot >= 0) {
            m_BySlot[slot] = std::max(m_BySlot[slot], owned.level);
        }
    }
}

int InventoryBase::ShelfHighestLevels::Of(EPlacedObjectIndex objectIndex) const {
    const int slot = Slots().Of(Ordinal(objectIndex));
    return slot >= 0 ? m_BySlot[slot] : 0;
}

void InventoryBase::CreateNewShelfLevel(EPlacedObjectIndex objectIndex, int level) {
    CPlayerData::m_ShelfLevelDataList.push_back({.objectIndex = Ordinal(objectIndex), .level = level});
}

void InventoryBase::OnShelfPlaced(int arrayIndex, EPlacedObjectIndex objectIndex, int level) {
    // This is the same entry whose level GetShelfLevel reports. Placing the object at that level
    // keeps the owned and the placed entry in step, which the later searches by level depend on.
    if (ShelfLevelData* stored = FirstStored(objectIndex)) stored->isPlaced = true;
    CPlayerData::m_ShelfInventoryDataList.push_back({.shelfIndex = arrayIndex, .level = level});
}

void InventoryBase::OnShelfRemoved(int arrayIndex, EPlacedObjectIndex objectIndex, int level) {
    // The port decides only whether the owned entry returns to storage. The placed entry goes in
    // either case.
    if (Port<PlacedObjects>::Get().CanUpdateShelfLevelData()) {
        if (ShelfLevelData* placed = FirstPlaced(objectIndex, level)) placed->isPlaced = false;
    }
    auto& entries = CPlayerData::m_ShelfInventoryDataList;
    if (const ShelfInventoryData* entry = FindShelfEntry(arrayIndex))
        entries.erase(entries.begin() + (entry - entries.data()));
}

// Ascending order keeps the indices distinct. After 2 is removed from 0 to 4, 3 becomes 2 and then
// 4 becomes 3; starting with 4 would leave two entries with index 3.
void InventoryBase::ReplaceShelfIndex(int oldIndex, int newIndex) {
    if (ShelfInventoryData* entry = FindShelfEntry(oldIndex)) entry->shelfIndex = newIndex;
}

int InventoryBase::LoadShelfLevel(int arrayIndex) {
    const ShelfInventoryData* entry = FindShelfEntry(arrayIndex);
    return entry ? entry->level : 0;
}

void InventoryBase::UpgradeShelfLevel(int levelChange, int arrayIndex, EPlacedObjectIndex objectIndex) {
    ShelfInventoryData* entry = FindShelfEntry(arrayIndex);
    if (!entry) return;
    // The owned entry is found by the level before the change, so this must come first. Going from
    // 2 to 3, a search after the line below would look for level 3 and miss it.
    if (ShelfLevelData* placed = FirstPlaced(objectIndex, entry->level)) placed->level += levelChange;
    entry->level += levelChange;
}

void InventoryBase::StartShelfUpgrade(int arrayIndex) {
    if (ShelfInventoryData* entry = FindShelfEntry(arrayIndex)) SetUpgrading(*entry, true);
}

void InventoryBase::StopShelfUpgrade(int arrayIndex) {
    if (ShelfInventoryData* entry = FindShelfEntry(arrayIndex)) SetUpgrading(*entry, false);
}

bool InventoryBase::IsShelfUpgrading(int arrayIndex) { return EntryAt(arrayIndex).isUpgrading; }
double InventoryBase::GetShelfUpgradeTimePassed(int arrayIndex) { return EntryAt(arrayIndex).upgradeTimePassed; }

void InventoryBase::AddShelfUpgradeTimePassed(int arrayIndex, int timePassed) {
    AddClamped(EntryAt(arrayIndex).upgradeTimePassed, timePassed);
}

std::optional<int> InventoryBase::FindPlacedObjectWithLowestUpgradeTimeLeft() {
    const PlacedObjects& objects = Port<PlacedObjects>::Get();
    return FindSoonest(objects.GetPlacedObjectCount(), [&objects](int index) {
        // The index serves both the layout and the saved entries, so the two must line up. A build
        // of 600 with 450 passed has 150 left, and an object that is not upgrading reports 0.
        const PlacedObjectStatus object = objects.GetPlacedObjectStatus(index);
        return object.isUpgrading ? object.shelfData->GetUpgradeTime(object.level) - GetShelfUpgradeTimePassed(index)
                                  : 0;
    });
}

}  // namespace mg
