#include "core/player/SaveValidation.h"

#include <algorithm>
#include <cmath>

namespace mg {
namespace {

using std::ranges::all_of;

constexpr int kOrientations = 4;
// Generous on purpose: a save must stay readable when the content's level cap or the grid changes.
constexpr int kMaxLevel = 1000;
constexpr int kMaxCoordinate = 1000;

bool IsLevel(int level) { return level >= 0 && level <= kMaxLevel; }
bool IsFinite(double number) { return std::isfinite(number); }
bool IsItem(EItemType type) { return type > EItemType::None && type < EItemType::Max; }

bool IsObjectKind(int value) {
    using enum EPlacedObjectIndex;
    const auto kind = static_cast<EPlacedObjectIndex>(value);
    return IsMember(kind) && kind != None && kind != SHELFMAX && kind != BOOSTERMAX && kind != DECOMAX;
}

bool IsMoney(BigNumberValue amount) { return IsMember(amount.notation) && IsFinite(amount.value); }

bool IsStock(const std::vector<ShelfStockItem>& lines) { return all_of(lines, IsItem, &ShelfStockItem::itemType); }

bool IsPlacedObject(const PlacedObjectData& object) {
    const auto isCoordinate = [](int cell) { return cell >= -kMaxCoordinate && cell <= kMaxCoordinate; };
    return IsObjectKind(object.m_ObjectIndex) && object.m_OrientationIndex >= 0 &&
           object.m_OrientationIndex < kOrientations && isCoordinate(object.m_CurrentCoordinateX) &&
           isCoordinate(object.m_CurrentCoordinateY);
}

bool HasInventoryForEachObject(const CGameData& record) {
    int position = 0;
    for (const ShelfInventoryData& shelf : record.m_ShelfInventoryDataList) {
        if (shelf.shelfIndex != position++ || !IsLevel(shelf.level) || !IsStock(shelf.itemList)) return false;
    }
    return position == std::ssize(record.m_PlacedObjectDataList);
}

bool IsOwnedObject(const ShelfLevelData& owned) { return IsObjectKind(owned.objectIndex) && IsLevel(owned.level); }

bool IsVehicle(const Restocker& vehicle) {
    return vehicle.type >= ERestockerType::None && vehicle.type < ERestockerType::Max && IsLevel(vehicle.level);
}

bool IsCard(const CardData& card) {
    return IsMember(card.expansionType) && card.expansionType != ECardExpansionType::MAX &&
           IsMember(card.monsterType) && IsMember(card.borderType);
}

bool IsSaleSlot(const SaleCardData& slot) {
    return (!slot.cardData || IsCard(*slot.cardData)) && IsMoney({slot.priceNotation, slot.priceAmount}) &&
           IsFinite(slot.timePassed) && IsFinite(slot.maxTime);
}

bool IsSorting(int value) { return IsMember(static_cast<ECollectionSortingType>(value)); }

// Any negative value is a special card.
bool IsChampion(int value) { return value < 0 || IsMember(static_cast<EMonsterType>(value)); }

bool HasSoundResearch(const CGameData& record) {
    return IsItem(record.m_UpgradeItemType) ||
           (record.m_UpgradeItemType == EItemType::None && !record.m_IsUpgradingItem);
}

bool HasFiniteNumbers(const CGameData& record) {
    return all_of(record.m_MIBoostTimeList, IsFinite) && IsFinite(record.m_EnergyTimeGathered) &&
           IsFinite(record.m_MusicVolumeDecrease) && IsFinite(record.m_SoundVolumeDecrease);
}

}  // namespace

std::optional<std::string_view> FindSaveProblem(const CGameData& record) {
    const std::pair<bool, std::string_view> checks[] = {
        {record.m_SaveIndex >= 0 && record.m_SaveCycle >= 0, "bad save counter"},
        {!record.m_CoinValue || IsMoney(*record.m_CoinValue), "bad coin balance"},
        {all_of(record.m_PlacedObjectDataList, IsPlacedObject), "bad placed object"},
        {HasInventoryForEachObject(record), "the shelf inventory does not match the layout"},
        {all_of(record.m_ShelfLevelDataList, IsOwnedObject), "bad owned object"},
        {all_of(record.m_RestockerList, IsVehicle), "bad vehicle"},
        {all_of(record.m_RestockQueueList, IsStock, &RestockQueue::itemList), "bad restock order"},
        {all_of(record.m_SaleCardDataList, IsSaleSlot), "bad card on sale"},
        {all_of(record.m_ChampionCardCollectedList, IsChampion), "bad champion card"},
        {all_of(record.m_CollectionSortingMethodIndexList, IsSorting), "bad album sorting"},
        {all_of(record.m_UpgradeItemLevelList, IsLevel), "bad item level"},
        {all_of(record.m_QuestLevelList, IsLevel), "bad quest level"},
        {HasSoundResearch(record), "bad research"},
        {record.m_TutorialIndex >= 0 && record.m_TutorialSubgroupIndex >= 0, "bad tutorial position"},
        {HasFiniteNumbers(record), "a number is not finite"},
    };
    for (const auto& [holds, problem] : checks) {
        if (!holds) return problem;
    }
    return std::nullopt;
}

}  // namespace mg
