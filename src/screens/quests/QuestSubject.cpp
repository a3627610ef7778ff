/*
 * Turns a quest type into a subject and a subject into one number. SubjectOf picks the alternative
 * of the variant, and ProgressOf visits it, where overload resolution finds the Measure for the
 * type held. No state is kept here: the figures are read from InventoryBase and CPlayerData at
 * each call, except that the second ProgressOf takes object levels from the snapshot it is given.
 * A new alternative needs its own Measure, or neither visit compiles.
 */
#include "screens/quests/QuestSubject.h"

#include <algorithm>
#include <type_traits>

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"

namespace mg {

using namespace quest;

namespace {

// GetRestockerLevel goes by slot, and the slots of one type lie side by side, in the order of the
// enum from Bike on.
constexpr int kSlotsPerVehicleType = 2;

// Overloaded on the enum, so that the table below reads the same for objects and vehicles. The
// flag decides whether owning one is enough or its level counts.
Object Unlock(EPlacedObjectIndex index) { return {index, true}; }
Object Upgrade(EPlacedObjectIndex index) { return {index, false}; }
Vehicle Unlock(ERestockerType type) { return {type, true}; }
Vehicle Upgrade(ERestockerType type) { return {type, false}; }

// The source of the levels is a parameter, so live reads and the snapshot go through the same
// rules.
template <class HighestOf>
int Measure(Object object, const HighestOf& highestOf) {
    // The counter has a getter of its own and is answered before highestOf is asked, so isUnlock
    // has no effect on its measure.
    if (object.index == EPlacedObjectIndex::MainCounter) return InventoryBase::GetMainCounterLevel();
    const int level = highestOf(object.index);
    // With a highest level of 3, an unlock measures 1 and an upgrade 3. An unlock never measures
    // more than 1, so a higher goal could not be reached.
    return object.isUnlock ? level > 0 : level;
}

int Measure(Object object) { return Measure(object, InventoryBase::GetShelfHighestLevelReached); }

int Measure(Vehicle vehicle) {
    // A type one place after Bike gives 2 * 1 = 2, so slots 2 and 3 are compared; Bike itself has
    // slots 0 and 1.
    const int slot = kSlotsPerVehicleType * (Ordinal(vehicle.type) - Ordinal(ERestockerType::Bike));
    // The better of the two counts, not their sum: levels 2 and 5 measure 5.
    const int level = std::max(InventoryBase::GetRestockerLevel(slot), InventoryBase::GetRestockerLevel(slot + 1));
    return vehicle.isUnlock ? level > 0 : level;
}

int Measure(Collection collection) {
    return CPlayerData::GetCardCollectedAmount(InventoryBase::GetCardExpansionType(collection.pack), false);
}

int Measure(Research research) { return InventoryBase::IsItemTypeUnlocked(research.item); }
int Measure(Sales sales) { return CPlayerData::m_CumulativeStockSoldList.at(Ordinal(sales.item)); }
int Measure(Customers) { return CPlayerData::m_TotalCustomerCount; }
// Cached points count along with the others, and the sum saturates instead of wrapping round when
// both are large.
int Measure(ShopPoints) { return SaturatingSum(CPlayerData::m_GlobalPoint, CPlayerData::m_GlobalPointCached); }
// std::visit needs an answer for the empty alternative too; a quest without a subject stays at 0.
int Measure(std::monostate) { return 0; }

}  // namespace

QuestSubject SubjectOf(EQuestType questType) {
    using enum EQuestType;
    using Kind = EPlacedObjectIndex;
    using Item = EItemType;
    using Pack = ECollectionPackType;
    // clang-format off
    switch (questType) {
        // Measure ignores the flag for the counter, but TargetTodoUI does not: as an upgrade, the
        // tap looks for the placed counter before it falls back to the build screen.
        case MainCounterLevel:          return Upgrade(Kind::MainCounter);
        case QuellithCardCollected:     return Collection{Pack::BasicCardPack};
        case UnlockQuellithBasicBox:    return Research{Item::BasicCardBox};
        case UnlockQuellithLegendPack:  return Research{Item::LegendaryCardPack};
        case SellQuellithBasicPack:     return Sales{Item::BasicCardPack};
        case SellQuellithRareBox:       return Sales{Item::RareCardBox};
        case SellQuellithEpicPack:      return Sales{Item::EpicCardPack};
        case SellQuellithLegendBox:     return Sales{Item::LegendaryCardBox};
        case CustomerVisit:             return Customers{};
        case EarnGlobalShopPoint:       return ShopPoints{};
        case UnlockMediumShelf:         return Unlock(Kind::MediumShelf);
        case UnlockLargeShelf:          return Unlock(Kind::LargeShelf);
        case UnlockGiantShelf:          return Unlock(Kind::GiantShelf);
        case UnlockPiggyAStatue:        return Unlock(Kind::Statue_PiggyA);
        case UnlockPiggyBStatue:        return Unlock(Kind::Statue_PiggyB);
        case UnlockPiggyCStatue:        return Unlock(Kind::Statue_PiggyC);
        case UnlockPiggyDStatue:        return Unlock(Kind::Statue_PiggyD);
        case UpgradeSmallShelf:         return Upgrade(Kind::SmallShelf);
        case UpgradeSmallTable:         return Upgrade(Kind::SmallTable);
        case UpgradeMediumTable:        return Upgrade(Kind::MediumTable);
        case UpgradeLongTable:          return Upgrade(Kind::LongTable);
        case UpgradeATMLevel:           return Upgrade(Kind::CustomerBuyingPowerBooster);
        case UpgradeLoudspeakerLevel:   return Upgrade(Kind::TapBooster);
        case UpgradeTrolleyLevel:       return Upgrade(Kind::CustomerBuyAmountBooster);
        case UpgradePackStorageLevel:   return Upgrade(Kind::PackStorage);
        // The same kind as UnlockPiggyAStatue; only the flag tells the two quests apart.
        case UpgradePiggyStatueLevel:   return Upgrade(Kind::Statue_PiggyA);
        case UpgradeStarfishStatueLevel: return Upgrade(Kind::Statue_StarfishB);
        case UpgradeGolemStatueLevel:   return Upgrade(Kind::Statue_GolemC);
        case UpgradeBatStatueLevel:     return Upgrade(Kind::Statue_BatD);
        case UnlockVehicleVan:          return Unlock(ERestockerType::Van);
        case UnlockVehicleTruck:        return Unlock(ERestockerType::Truck);
        case UnlockVehicleTrailer:      return Unlock(ERestockerType::BigTruck);
        case UpgradeBike:               return Upgrade(ERestockerType::Bike);
        case UpgradeVan:                return Upgrade(ERestockerType::Van);
        case UpgradeHelicopter:         return Upgrade(ERestockerType::Helicopter);
        case DestinyCardCollected:      return Collection{Pack::DestinyBasicCardPack};
        case SellDestinyBasicPack:      return Sales{Item::DestinyBasicCardPack};
        case SellDestinyRarePack:       return Sales{Item::DestinyRareCardPack};
        case SellDestinyEpicPack:       return Sales{Item::DestinyEpicCardPack};
        case SellDestinyLegendPack:     return Sales{Item::DestinyLegendaryCardPack};
        case GhostCardCollected:        return Collection{Pack::KorvanePack};
        case SellGhostPack:             return Sales{Item::KorvanePack};
        // Leaves the switch for the empty subject below, which is also what a type without a case
        // would get.
        case None:                      break;
    }
    // clang-format on
    return {};
}

int ProgressOf(const QuestSubject& subject) {
    return std::visit([](auto what) { return Measure(what); }, subject);
}

int ProgressOf(const QuestSubject& subject, const ObjectLevels& levels) {
    const auto highestOf = [&levels](EPlacedObjectIndex kind) { return levels.Highest(kind); };
    return std::visit(
        [&highestOf](auto what) {
            // Only Object has a Measure that takes a level source. The argument is taken by value,
            // so decltype gives the bare type and the comparison holds.
            if constexpr (std::is_same_v<decltype(what), Object>) {
                return Measure(what, highestOf);
            } else {
                return Measure(what);
            }
        },
        subject);
}

}  // namespace mg
