// The limits on the goods, on the vehicles that bring them and on the customers who buy them.

#include <algorithm>

#include "content/ContentCheck.h"
#include "core/content/InventoryBase.h"

namespace mg {
namespace {

constexpr float kSmallBoost = 1.03f;
// The test is strict: in whole seconds the shortest trip that passes is 6.
constexpr int kTooShortTrip = 5;

void CheckItem(EItemType type, const ItemData& data, Findings& findings) {
    const auto item = findings.About("items.json", EnumName(type));
    item.Require(!data.baseCost.IsLessThanOrEqualZero() && data.itemWeight > 0,
                 "baseCost and itemWeight must be above 0");
    // Binds only BasicCardPack; for the other types the first half is already true.
    item.Require(type != EItemType::BasicCardPack || data.itemWeight == 1, "itemWeight must be 1");
    item.Require(AreFullOrEmpty(data.priceIncreasePerLevelList, data.upgradeTimeList, data.upgradeRequirementList,
                                data.upgradeCostList, data.upgradeFameCostList, data.upgradeGemCostList),
                 "per-level lists must have the entries 0 to 20");

    // Works on a copy, so the content keeps its price. A price so small that 3 % more rounds back
    // to the same value fails, since a boost would then change nothing.
    BigNumberValue boosted = data.sellPrice;
    boosted.MultiplyValue(kSmallBoost);
    item.Require(boosted.IsMoreThan(data.sellPrice),
                 "sellPrice must be large enough for a boost of 3 % to survive rounding");
}

void CheckVehicles(const ShelfDataAsset& shelves, Findings& findings) {
    std::vector<ERestockerType> pairs;
    for (const RestockerData& data : shelves.m_RestockerDataList) {
        const auto vehicle = findings.About("vehicles.json", EnumName(data.restockerType));
        // The two time lists must be filled; the others may also be left empty.
        vehicle.Require(IsFull(data.restockTimeEachLevel) && IsFull(data.restockerUpgradeTimeEachLevel) &&
                            AreFullOrEmpty(data.capacityEachLevel, data.upgradeRequirementList, data.costEachLevel,
                                           data.fameCostEachLevel),
                        "per-level lists must have the entries 0 to 20");
        vehicle.Require(std::ranges::all_of(data.restockTimeEachLevel, [](int time) { return time > kTooShortTrip; }),
                        "trips must last more than 5 s");
        // A level may repeat the capacity before it, so 0, 4, 4, 6 counts as sorted and 0, 4, 3
        // does not.
        vehicle.Require(data.GetCapactiy(1) > 0 && std::ranges::is_sorted(data.capacityEachLevel),
                        "capacityEachLevel must be above 0 from level 1, and never fall");
        // Each type in the data adds itself twice. Data in the order C, A gives C, C, A, A, and
        // sorting by enum value makes it A, A, C, C, which the slot list must match exactly, in
        // length as well as in order.
        pairs.insert(pairs.end(), 2, data.restockerType);
    }
    // The tutorial and the quests address the vehicles by slot.
    std::ranges::sort(pairs);
    findings.About("vehicles.json", "slots")
        .Require(shelves.m_RestockerSequenceListShort == pairs, "must hold two of each type, from Bike to Helicopter");
}

void CheckCustomers(const std::vector<CustomerProfile>& profiles, Findings& findings) {
    // With std::greater the order runs downwards, and equal rates may stand side by side: 30, 30,
    // 5 passes and 5, 30 fails.
    findings.About("customers.json", "customers")
        .Require(std::ranges::is_sorted(profiles, std::greater(), &CustomerProfile::appearRate),
                 "must run from common to rare");
    for (const CustomerProfile& profile : profiles) {
        const auto customer = findings.About("customers.json", profile.name);
        customer.Require(profile.maxMoneyRangeMax.IsMoreThanOrEqual(profile.maxMoneyRangeMin) &&
                             profile.maxItemCountRangeMax.IsMoreThanOrEqual(profile.maxItemCountRangeMin),
                         "a range must not end below its start");
    }
}

}  // namespace

void CheckGoods(const GameContent& content, Findings& findings) {
    const StockItemDataAsset& stock = content.stock;
    // The position in the list is the item's type, so an entry moved within the list is checked,
    // and named in the findings, as another item.
    for (int type = 0; type < std::ssize(stock.m_ItemDataList); ++type) {
        CheckItem(static_cast<EItemType>(type), stock.m_ItemDataList[type], findings);
    }
    for (const EItemType type : stock.m_ShownItemType) {
        findings.About("items.json", EnumName(type))
            .Require(InventoryBase::ItemTypeToCollectionPackType(type) != ECollectionPackType::None,
                     "earns no cards, so it must not be shown");
    }
    CheckVehicles(content.shelves, findings);
    CheckCustomers(stock.m_CustomerDataList, findings);
}

}  // namespace mg
