/*
 * Decides whether a record is playable by running a table of checks and returning the text of the
 * first that fails. Predicates for single numbers and kinds are combined into predicates for list
 * elements, and those into predicates for the whole record where a rule spans several members or
 * lists. The record is only read, never repaired. An empty list passes the element checks, because
 * all_of holds for an empty range.
 */
#include "core/player/SaveValidation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/player/CPlayerData.h"

namespace mg {
namespace {

using std::ranges::all_of;

constexpr int kOrientations = 4;
// Generous on purpose: a save must stay readable when the content's level cap or the grid changes.
constexpr int kMaxLevel = 1000;
// Applies in both directions, so a cell may lie from -1000 to 1000.
constexpr int kMaxCoordinate = 1000;

bool IsLevel(int level) { return level >= 0 && level <= kMaxLevel; }
bool IsCount(int count) { return count >= 0; }
bool IsFinite(double number) { return std::isfinite(number); }
// Infinity would pass the comparison alone, so finiteness is tested as well.
bool IsTime(double seconds) { return IsFinite(seconds) && seconds >= 0; }
bool IsShare(double share) { return IsFinite(share) && share >= 0 && share <= 1; }
// None and Max only mark the ends, so both are refused. A value strictly between them is accepted
// without a lookup.
bool IsItem(EItemType type) { return type > EItemType::None && type < EItemType::Max; }

bool AreCounts(const std::vector<int>& counts) { return all_of(counts, IsCount); }

bool IsObjectKind(int value) {
    using enum EPlacedObjectIndex;
    const auto kind = static_cast<EPlacedObjectIndex>(value);
    // The number comes from the record and may match no enumerator, which IsMember catches. The
    // MAX entries are enumerators themselves and would pass it, so they are excluded by name; a
    // new marker of that sort has to be added here.
    return IsMember(kind) && kind != None && kind != SHELFMAX && kind != BOOSTERMAX && kind != DECOMAX;
}

// The sign is not tested, so a negative balance passes.
bool IsMoney(BigNumberValue amount) { return IsMember(amount.notation) && IsFinite(amount.value); }

bool IsStockLine(const ShelfStockItem& line) { return IsItem(line.itemType) && IsCount(line.count); }
bool IsStock(const std::vector<ShelfStockItem>& lines) { return all_of(lines, IsStockLine); }

bool IsPlacedObject(const PlacedObjectData& object) {
    const auto isCoordinate = [](int cell) { return cell >= -kMaxCoordinate && cell <= kMaxCoordinate; };
    return IsObjectKind(object.m_ObjectIndex) && object.m_OrientationIndex >= 0 &&
           object.m_OrientationIndex < kOrientations && isCoordinate(object.m_CurrentCoordinateX) &&
           isCoordinate(object.m_CurrentCoordinateY);
}

bool HasInventoryForEachObject(const CGameData& record) {
    int position = 0;
    for (const ShelfInventoryData& shelf : record.m_ShelfInventoryDataList) {
        // The increment ties each entry to its place in the list. With indices 0, 1, 3 the third
        // entry compares 3 with 2 and the whole record is refused.
        if (shelf.shelfIndex != position++ || !IsLevel(shelf.level) || !IsStock(shelf.itemList) ||
            !IsCount(shelf.upgradeTimePassed)) {
            return false;
        }
    }
    // By now `position` is the number of entries, so a missing or surplus inventory fails here
    // even when the numbering is right.
    return position == std::ssize(record.m_PlacedObjectDataList);
}

// The isPlaced flag plays no part: an object in storage needs a real kind and level too.
bool IsOwnedObject(const ShelfLevelData& owned) { return IsObjectKind(owned.objectIndex) && IsLevel(owned.level); }

bool IsVehicle(const Restocker& vehicle) {
    // Unlike an item or a placed object, a vehicle may be None, but its level and time must still
    // be in range.
    return vehicle.type >= ERestockerType::None && vehicle.type < ERestockerType::Max && IsLevel(vehicle.level) &&
           IsCount(vehicle.upgradeTimePassed);
}

bool IsRestockOrder(const RestockQueue& order) { return IsCount(order.timePassed) && IsStock(order.itemList); }

// Each vehicle slot is an index into all three lists, which loading pads to the same length.
bool HasVehicleSlots(const CGameData& record) {
    // Sets only an upper limit; a shorter list passes, and the three lengths may differ.
    const auto fits = [](const auto& list) { return std::ssize(list) <= CPlayerData::kVehicleSlots; };
    return fits(record.m_RestockerList) && fits(record.m_RestockQueueList) && fits(record.m_AutoRestockEnabledList);
}

bool IsCard(const CardData& card) {
    // MAX is an enumerator of the expansion type, so IsMember alone would let it through.
    return IsMember(card.expansionType) && card.expansionType != ECardExpansionType::MAX &&
           IsMember(card.monsterType) && IsMember(card.borderType);
}

bool IsSaleSlot(const SaleCardData& slot) {
    // A slot without a card skips only the card check. Its amounts, price, times and chance must
    // still be valid.
    return (!slot.cardData || IsCard(*slot.cardData)) && IsCount(slot.amount) && IsCount(slot.gemAmount) &&
           IsMoney({slot.priceNotation, slot.priceAmount}) && IsTime(slot.timePassed) && IsTime(slot.maxTime) &&
           IsShare(slot.baseSellChance);
}

bool IsSorting(int value) { return IsMember(static_cast<ECollectionSortingType>(value)); }

// Any negative value is a special card.
bool IsChampion(int value) { return value < 0 || IsMember(static_cast<EMonsterType>(value)); }

bool HasSoundResearch(const CGameData& record) {
    // No item is acceptable only while nothing is being researched; None together with a running
    // upgrade fails.
    return IsCount(record.m_UpgradeItemTimePassed) &&
           (IsItem(record.m_UpgradeItemType) ||
            (record.m_UpgradeItemType == EItemType::None && !record.m_IsUpgradingItem));
}

bool HasCardCounts(const CGameData& record) {
    // The list holds pointers because an initializer list of vectors would copy every one of them.
    return all_of(
        std::initializer_list<const std::vector<int>*>{
            &record.m_CardCollectedList, &record.m_CardCollectedListDestiny, &record.m_CardCollectedListGhost,
            &record.m_CardCollectedListGhostBlack, &record.m_CardCollectedListKorvane,
            &record.m_CardCollectedListFantasyRPG, &record.m_CardCollectedListCatJob},
        [](const std::vector<int>* list) { return AreCounts(*list); });
}

bool HasStockCounts(const CGameData& record) {
    return AreCounts(record.m_StockCountList) && AreCounts(record.m_StockSoldList) &&
           AreCounts(record.m_CumulativeStockSoldList) && AreCounts(record.m_CollectionCardPackCountList);
}

bool HasSoundTimeBoosts(const CGameData& record) {
    return AreCounts(record.m_MICurrentCountList) && AreCounts(record.m_MITotalCountList) &&
           all_of(record.m_MIBoostTimeList, IsTime);
}

bool HasSoundCounters(const CGameData& record) {
    return all_of(
        std::initializer_list<int>{record.m_GlobalPoint, record.m_GlobalPointCached, record.m_GlobalPointItemWeightSold,
                                   record.m_CustomerCountOnClose, record.m_TotalCustomerCount},
        IsCount);
}

bool HasFiniteNumbers(const CGameData& record) {
    // The gathered time may be negative, while the two volumes must also stay within 0 to 1.
    return IsFinite(record.m_EnergyTimeGathered) && IsShare(record.m_MusicVolumeDecrease) &&
           IsShare(record.m_SoundVolumeDecrease);
}

}  // namespace

std::optional<std::string_view> FindSaveProblem(const CGameData& record) {
    // All rows are evaluated while the array is built, before the loop looks at one. Each
    // predicate must therefore cope with a record that another row refuses. The cycle has to be
    // below the largest int, which leaves room to add one without overflow, whereas the index may
    // equal its maximum.
    const std::pair<bool, std::string_view> checks[] = {
        {IsCount(record.m_SaveIndex) && record.m_SaveIndex <= CGameData::kMaxSaveIndex && IsCount(record.m_SaveCycle) &&
             record.m_SaveCycle < std::numeric_limits<int>::max(),
         "bad save counter"},
        {!record.m_CoinValue || IsMoney(*record.m_CoinValue), "bad coin balance"},
        {all_of(record.m_PlacedObjectDataList, IsPlacedObject), "bad placed object"},
        {HasInventoryForEachObject(record), "the shelf inventory does not match the layout"},
        {all_of(record.m_ShelfLevelDataList, IsOwnedObject), "bad owned object"},
        {all_of(record.m_RestockerList, IsVehicle), "bad vehicle"},
        {all_of(record.m_RestockQueueList, IsRestockOrder), "bad restock order"},
        {HasVehicleSlots(record), "too many vehicle slots"},
        {all_of(record.m_SaleCardDataList, IsSaleSlot), "bad card on sale"},
        {HasCardCounts(record), "bad card count"},
        {all_of(record.m_ChampionCardCollectedList, IsChampion), "bad champion card"},
        {all_of(record.m_CollectionSortingMethodIndexList, IsSorting), "bad album sorting"},
        {HasStockCounts(record), "bad stock or pack count"},
        {all_of(record.m_UpgradeItemLevelList, IsLevel), "bad item level"},
        {all_of(record.m_QuestLevelList, IsLevel), "bad quest level"},
        {HasSoundResearch(record), "bad research"},
        {HasSoundTimeBoosts(record), "bad time boost"},
        {HasSoundCounters(record), "bad point or customer count"},
        {record.m_TutorialIndex >= 0 && record.m_TutorialSubgroupIndex >= 0, "bad tutorial position"},
        {HasFiniteNumbers(record), "a number is not finite or out of range"},
    };
    // The order of rows decides the report: with both a bad coin balance and a bad vehicle, the
    // coin text is returned.
    for (const auto& [holds, problem] : checks) {
        if (!holds) return problem;
    }
    return std::nullopt;
}

}  // namespace mg
