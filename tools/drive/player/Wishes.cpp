/*
 * Picks the next thing to buy, as a name and an errand that the caller runs. ChoosePurchase tries
 * a builder first, then the main counter, and then goes through the wishes that ListWishes has
 * gathered, filtered and sorted. Each wish is weighed against the price of the counter's next
 * level, and the coins on offer shrink along the way, so the order of the list matters as much as
 * the prices.
 */
#include "drive/player/Wishes.h"

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "drive/player/Errands.h"
#include "drive/player/FloorPlan.h"
#include "drive/player/Supply.h"
#include "screens/upgrade/UpgradeCost.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg::drive {
namespace {

using enum EPlacedObjectIndex;

// The share of the main counter's price that the player will pay for each sort of thing.
namespace Worth {
constexpr double kNovelty = 10;
constexpr double kShopBooster = 0.2;
constexpr double kItem = 0.08;
constexpr double kVehicle = 0.04;
constexpr double kStatue = 0.02;
constexpr double kShelf = 0.006;
}  // namespace Worth

// While saving up, the player still buys what costs this share of its goal.
constexpr double kSmallChange = 0.01;
// Kept back from builders, for calling vehicles home.
constexpr int kSpareGems = 30;

// Something that could be bought, whether or not it can be had now. ListWishes drops those that
// are not ready or lack the fame or counter level; coins are left to ChoosePurchase.
struct Wish {
    Purchase purchase;
    UpgradeCost cost;
    double worth;
    // Nothing but its price stands in the way.
    bool isReady;

    double Price() const { return ToCoins(cost.money); }
};

bool HasBuilder() { return InventoryBase::GetAvailableBuilderCount() > 0; }

double WorthOfUpgrade(const ShelfData& data) {
    if (data.objectType == EPlacedObjectType::Shelf || data.objectIndex == SellCardDisplay) return Worth::kShelf;
    // A display that raises prices is treated as a statue, going by its boost at level 1.
    const bool isStatue = data.GetBoostData(1).boosterType == EBoosterEffect::IncreasePrice;
    return isStatue || data.objectIndex == PackStorage ? Worth::kStatue : Worth::kShopBooster;
}

// The errand keeps a reference to the object, so the object must still exist when the errand runs.
// The name shows the level to be reached, while the cost is looked up by the present one.
Wish UpgradeOf(const PlacedObjectDisplay& object, double worth, bool isReady) {
    return {{fmt::format("{} {}", EnumName(object.m_ObjectIndex), object.m_Level + 1),
             [&object](Hands& hands) { Upgrade(hands, object); }},
            UpgradeCost::At(*object.m_ShelfData, object.m_Level),
            worth,
            isReady && HasBuilder() && !object.m_IsShelfUpgrading && !object.IsMaxLevel()};
}

Purchase BuildingOf(EPlacedObjectIndex kind) {
    return {EnumName(kind), [kind](Hands& hands) { Build(hands, kind); }};
}

bool MayOwnAnother(EPlacedObjectIndex kind) {
    return InventoryBase::GetCreatedShelfCount(kind) < InventoryBase::GetCreatedShelfCountLimit(kind);
}

void AddObjects(std::vector<Wish>& wishes) {
    for (const ShelfData& data : GameContent::Get().shelves.m_ShelfDataList) {
        if (data.objectType == EPlacedObjectType::Deco || !MayOwnAnother(data.objectIndex)) continue;
        wishes.push_back({BuildingOf(data.objectIndex), UpgradeCost::At(data, 0), Worth::kNovelty, HasBuilder()});
    }
    for (const PlacedObjectDisplay* object : PlaceObjectManager::GetPlacedObjectList()) {
        // The main counter is left out because ChoosePurchase deals with it before any wish.
        if (object->m_CurrentPlacedObjectType == EPlacedObjectType::Deco || object->m_ObjectIndex == MainCounter)
            continue;
        wishes.push_back(UpgradeOf(*object, WorthOfUpgrade(*object->m_ShelfData), true));
    }
}

void AddVehicles(std::vector<Wish>& wishes) {
    for (const RestockerObject* vehicle : RestockerObjectManager::GetRestockerList()) {
        wishes.push_back({{fmt::format("{} {}", EnumName(vehicle->m_Type), vehicle->m_Level + 1),
                           [vehicle](Hands& hands) { Upgrade(hands, *vehicle); }},
                          UpgradeCost::At(*vehicle->m_RestockerData, vehicle->m_Level),
                          vehicle->m_Level == 0 ? Worth::kNovelty : Worth::kVehicle,
                          HasBuilder() && !vehicle->m_IsUpgrading && !vehicle->IsMaxLevel() && CanCallHome(*vehicle)});
    }
}

void AddItems(std::vector<Wish>& wishes) {
    for (const EItemType item : InventoryBase::GetShownItemType()) {
        const ItemData& data = InventoryBase::GetItemData(item);
        const int level = InventoryBase::GetItemLevel(item);
        // An item already researched is improved only while some vehicle is assigned to bring it.
        if (level > 0 && !Supply::IsCarried(item)) continue;
        wishes.push_back(
            {{fmt::format("{} {}", EnumName(item), level + 1), [item](Hands& hands) { Research(hands, item); }},
             UpgradeCost::At(data, level),
             level == 0 ? Worth::kNovelty : Worth::kItem,
             !CPlayerData::m_IsUpgradingItem && level < data.GetMaxLevel()});
    }
}

// Those that only coins stand in the way of: the sorts that matter most first, and of a sort the cheapest.
std::vector<Wish> ListWishes() {
    std::vector<Wish> wishes;
    AddObjects(wishes);
    AddVehicles(wishes);
    AddItems(wishes);
    std::erase_if(wishes, [](const Wish& wish) {
        return !wish.isReady || !wish.cost.HasFame() ||
               wish.cost.mainCounterLevel > InventoryBase::GetMainCounterLevel();
    });
    // Negating the worth puts the highest first while prices still rise: worth 10 comes before
    // 0.2, and between two of 0.2 the cheaper leads.
    std::ranges::stable_sort(wishes, {}, [](const Wish& wish) { return std::pair(-wish.worth, wish.Price()); });
    return wishes;
}

bool WantsAnotherBuilder() {
    // With a builder at 100 gems, 130 are needed. Without a free place the answer is no, so that
    // coins can still be spent on other things.
    return MayOwnAnother(Builder) && CPlayerData::m_GemAmount >= InventoryBase::GetBuilderGemCost() + kSpareGems &&
           FindPlaceFor(*InventoryBase::GetShelfData(Builder));
}

}  // namespace

std::optional<Purchase> ChoosePurchase(double coins) {
    // A builder is paid for in gems, so `coins` plays no part.
    if (WantsAnotherBuilder()) return BuildingOf(Builder);

    const PlacedObjectDisplay& counter = *PlaceObjectManager::GetPlacedObjectWithHighestLevel(MainCounter);
    const Wish nextLevel =
        UpgradeOf(counter, 1, InventoryBase::GetObjectRequiredToUpgradeMainCounter(counter.m_Level).empty());
    if (nextLevel.isReady && nextLevel.Price() <= coins && nextLevel.cost.HasFame()) return nextLevel.purchase;

    for (const Wish& wish : ListWishes()) {
        // If the counter costs 1000, something new may cost up to 10,000, an item upgrade 80 and a
        // shelf upgrade 6.
        if (wish.Price() > wish.worth * nextLevel.Price()) continue;
        // An idle counter comes before all but the strongest upgrades.
        if (nextLevel.isReady && wish.worth < Worth::kShopBooster)
            coins = std::min(coins, kSmallChange * nextLevel.Price());
        // Fame comes slowly, so upgrades leave what the counter will ask for.
        const bool isSavingFame = wish.worth < Worth::kNovelty && wish.cost.fame > 0 && !counter.m_IsShelfUpgrading &&
                                  CPlayerData::m_FamePoint - wish.cost.fame < nextLevel.cost.fame;
        // With 50 fame and a counter that asks for 40, an upgrade for 15 is passed over, as it
        // would leave 35, but one for 10 is not. New things are exempt, and so are all wishes
        // while the counter is being upgraded.
        if (isSavingFame) continue;
        if (wish.Price() <= coins) return wish.purchase;
        // The first wish out of reach becomes the goal: if it costs 500, what follows may cost no
        // more than 5. The limit only ever falls, so a weaker wish further down cannot eat up the
        // savings.
        coins = std::min(coins, kSmallChange * wish.Price());
    }
    return std::nullopt;
}

}  // namespace mg::drive
