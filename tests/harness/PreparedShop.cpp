/*
 * Writes a shop of a chosen size straight into the static player data, then restarts the game on
 * it. A Plan holds the numbers of a size: Furnish places its objects, Research sets the item
 * levels, and Stock loads shelves and vehicles with the items Research unlocked. The default lists
 * must be made first, since the later steps write into them by index, and Furnish runs before
 * Stock, which looks each shelf up among the placed objects. RebuildShop then swaps the running
 * scene for one that shows this state.
 */
#include "harness/PreparedShop.h"

#include <algorithm>
#include <stdexcept>

#include "core/content/InventoryBase.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/ports/BackendSession.h"
#include "drive/Driver.h"
#include "engine/scene/Scene.h"
#include "server/Server.h"
#include "shop/offline/OfflineReportScreen.h"
#include "shop/placement/FloorGrid.h"

namespace mg {
namespace {

using enum EPlacedObjectIndex;

constexpr int kRoomSize = 10;
constexpr int kRoomsPerColumn = 4;
constexpr int kWarehouseStock = 5000;

struct Plan {
    int counterLevel;
    // Of objects, vehicles and items, as far as the counter's level allows.
    int level;
    // Objects are dealt to the rooms in this order. Each plan includes room 0, where the counter
    // and the first two builders stand.
    std::vector<int> rooms;
    int builders;
    // Decorations fill the layout up to this many objects.
    int objects;
    float coins;
    int fame;
    int gems;
};

Plan PlanOf(ShopSize size) {
    if (size == ShopSize::Small) return {1, 1, {0}, 2, 0, 20'000, 100, 200};
    if (size == ShopSize::Middling) return {8, 4, {0, 1, 4, 5, 2, 8, 6, 9}, 3, 50, 5e6f, 5'000, 1'000};
    return {20, 15, {0, 1, 4, 5, 2, 8, 6, 9, 10, 3, 12, 7, 13, 11, 14, 15}, 6, 200, 1e13f, 500'000, 50'000};
}

// Climbs one level at a time and stops at the first whose requirement the counter does not meet.
// With requirements of 1, 3 and 9, a counter at level 8 and a plan level of 4, the result is 2.
// Zero means that even the first level is out of reach.
int LevelOf(const auto& data, const Plan& plan) {
    int level = 0;
    while (level < std::min(plan.level, data.GetMaxLevel()) &&
           data.GetUpgradeMainCounterLevelRequirement(level) <= plan.counterLevel) {
        ++level;
    }
    return level;
}

// Deals objects out over the open rooms, with aisles between them.
class Furnisher {
public:
    explicit Furnisher(std::vector<int> rooms) : m_Rooms(std::move(rooms)) {}

    // Puts an object on the given cell without looking whether it is free; Place does the
    // searching. The index is read before the object is added, so it is the new object's own place
    // in the list.
    void PlaceAt(EPlacedObjectIndex kind, int level, Cell cell) {
        const int index = static_cast<int>(CPlayerData::m_PlacedObjectDataList.size());
        CPlayerData::m_PlacedObjectDataList.push_back({Ordinal(kind), 0, cell.x, cell.y});
        InventoryBase::CreateNewShelfLevel(kind, level);
        InventoryBase::OnShelfPlaced(index, kind, level);
        const bool isDecoration = InventoryBase::GetShelfData(kind)->objectType == EPlacedObjectType::Deco;
        // Decorations may stand shoulder to shoulder in a row.
        const Cell aisle(isDecoration ? 0 : 1, 1);
        // The aisle is added to the object already standing and not to the one being tried, so two
        // neighbours share one aisle. A shelf of 2 by 1 at (31, 12) takes (30, 11) to (34, 14).
        m_Taken.push_back({cell - aisle, cell + SizeOf(kind) + aisle});
    }

    // Tries each room once, beginning after the room that took the previous object, so objects
    // spread over the shop and do not fill the first room before the second. With rooms 0, 1 and
    // 4, an object that lands in 0 makes the next search begin at 1.
    void Place(EPlacedObjectIndex kind, int level) {
        for (std::size_t tried = 0; tried < m_Rooms.size(); ++tried) {
            if (const auto cell = FindSpot(kind, m_Rooms[m_NextRoom++ % m_Rooms.size()])) {
                return PlaceAt(kind, level, *cell);
            }
        }
        throw std::logic_error("The prepared shop has no space for " + EnumName(kind));
    }

private:
    static Cell SizeOf(EPlacedObjectIndex kind) { return InventoryBase::GetShelfData(kind)->objectSize; }

    // Shelves fill a room from the front and everything else from the back; its first two rows stay clear.
    std::optional<Cell> FindSpot(EPlacedObjectIndex kind, int room) const {
        // Rooms are numbered along y in columns of four, and the columns run from high x to low.
        // Room 0 has its corner at (30, 0), and room 5 at (20, 10).
        const Cell corner = Cell(kRoomsPerColumn - 1 - room / kRoomsPerColumn, room % kRoomsPerColumn) * kRoomSize;
        const Cell size = SizeOf(kind), last = kRoomSize - size;
        const bool isShelf = InventoryBase::GetShelfData(kind)->objectType == EPlacedObjectType::Shelf;
        for (int row = 2; row <= last.y; ++row) {
            for (int x = 1; x <= last.x; ++x) {
                // The same loop serves both directions. For an object one cell deep last.y is 9,
                // so rows 2 to 9 give a shelf y from 2 up to 9, and anything else y from 9 down to
                // 2.
                const Cell cell = corner + Cell(x, isShelf ? row : last.y + 2 - row);
                const auto isClear = [&](const Rect& taken) {
                    return taken.Intersection({cell, cell + size}).IsEmpty();
                };
                if (std::ranges::all_of(m_Taken, isClear)) return cell;
            }
        }
        return {};
    }

    std::vector<int> m_Rooms;
    std::size_t m_NextRoom = 0;
    std::vector<Rect> m_Taken;
};

bool MayOwnAnother(EPlacedObjectIndex kind) {
    return InventoryBase::GetCreatedShelfCount(kind) < InventoryBase::GetCreatedShelfCountLimit(kind);
}

void Furnish(const Plan& plan) {
    Furnisher furnisher(plan.rooms);
    // These cells lie in room 0 and are taken before any search begins, so that the objects dealt
    // out later keep clear of them.
    furnisher.PlaceAt(MainCounter, plan.counterLevel, {33, 6});
    furnisher.PlaceAt(Builder, 1, {31, 8});
    furnisher.PlaceAt(Builder, 1, {38, 8});
    for (const EPlacedObjectType type : {EPlacedObjectType::Shelf, EPlacedObjectType::Booster}) {
        for (const ShelfData* data : InventoryBase::GetShelfDataListBasedOnType(type)) {
            while (MayOwnAnother(data->objectIndex)) furnisher.Place(data->objectIndex, LevelOf(*data, plan));
        }
    }
    while (InventoryBase::GetTotalBuilderCount() < plan.builders) furnisher.Place(Builder, 1);

    const auto decorations = InventoryBase::GetShelfDataListBasedOnType(EPlacedObjectType::Deco);
    // The bound on turns ends the loop when the decorations have reached their limits before the
    // shop holds enough objects. A turn adds one object at most, so that bound never cuts the
    // filling short. Small asks for 0 and gets no decorations.
    for (int turn = 0; turn < plan.objects && std::ssize(CPlayerData::m_PlacedObjectDataList) < plan.objects; ++turn) {
        const EPlacedObjectIndex kind = decorations[turn % decorations.size()]->objectIndex;
        if (kind != Builder && MayOwnAnother(kind)) furnisher.Place(kind, 1);
    }
}

// Returns the unlocked items in the order shown. Stock picks from them by remainder and falls back
// on the first, so at least one item must come out unlocked.
std::vector<EItemType> Research(const Plan& plan) {
    std::vector<EItemType> unlocked;
    for (const EItemType item : InventoryBase::GetShownItemType()) {
        const int level = LevelOf(InventoryBase::GetItemData(item), plan);
        CPlayerData::m_UpgradeItemLevelList.at(Ordinal(item)) = level;
        CPlayerData::m_StockCountList.at(Ordinal(item)) = level > 0 ? kWarehouseStock : 0;
        if (level > 0) unlocked.push_back(item);
    }
    return unlocked;
}

// Each shelf and each vehicle takes the next of the goods, or the first when that one is too heavy for it.
void Stock(const Plan& plan, const std::vector<EItemType>& goods) {
    std::size_t turn = 0;
    // One turn counter runs through shelves and vehicles alike, so the vehicles go on where the
    // shelves stopped. The load is as many whole units as fit: a capacity of 100 and a weight of
    // 30 give 3.
    const auto nextLoad = [&](int capacity) {
        EItemType item = goods[turn++ % goods.size()];
        if (InventoryBase::GetItemWeight(item) > capacity) item = goods.front();
        return ShelfStockItem{item, capacity / InventoryBase::GetItemWeight(item)};
    };
    for (ShelfInventoryData& shelf : CPlayerData::m_ShelfInventoryDataList) {
        const int kind = CPlayerData::m_PlacedObjectDataList[shelf.shelfIndex].m_ObjectIndex;
        const ShelfData& data = *InventoryBase::GetShelfData(static_cast<EPlacedObjectIndex>(kind));
        // Placed objects of another type get a capacity of 0 here, which leaves their item lists
        // as they are.
        const int capacity = data.objectType == EPlacedObjectType::Shelf ? data.GetShelfCapacityMax(shelf.level) : 0;
        if (capacity > 0) shelf.itemList = {nextLoad(capacity)};
    }
    for (int slot = 0; slot < std::ssize(InventoryBase::GetRestockerSequenceList()); ++slot) {
        const ERestockerType type = InventoryBase::GetRestockerSequenceList()[slot];
        const int level = LevelOf(*InventoryBase::GetRestockerData(type), plan);
        CPlayerData::m_RestockerList.at(slot) = {.type = type, .level = level};
        // The order is emptied first, so a vehicle still at level 0 keeps no goods waiting.
        RestockQueue& order = CPlayerData::m_RestockQueueList.at(slot) = {};
        if (level > 0) order.itemList = {nextLoad(InventoryBase::GetRestockerMaxCapacity(slot))};
    }
}

}  // namespace

void FillPlayerState(ShopSize size) {
    const Plan plan = PlanOf(size);
    CPlayerData::CreateDefaultLists();
    CPlayerData::m_HasFinishedTutorial = true;
    // Or the rating prompt would cover the shop.
    CPlayerData::m_HasRatedGame = true;
    CPlayerData::m_CoinValue = BigNumberValue::FromFloat(plan.coins);
    CPlayerData::m_FamePoint = CPlayerData::m_TotalFameAdd = plan.fame;
    CPlayerData::m_GemAmount = plan.gems;
    for (const int room : plan.rooms) CPlayerData::m_IsRoomUnlocked.at(room) = true;
    // Each level opens a room, also when the floor has none left.
    for (int room = static_cast<int>(plan.rooms.size()); room < plan.counterLevel; ++room) {
        // In Full the counter is at level 20 with sixteen rooms listed, so 16 to 19 are unlocked
        // as well. In the other two plans the level equals the number of rooms, and the loop does
        // nothing.
        CPlayerData::m_IsRoomUnlocked.at(room) = true;
    }
    Furnish(plan);
    Stock(plan, Research(plan));
}

void RebuildShop(drive::Driver& driver) {
    if (server::Server* backend = driver.GetGame().EmbeddedBackend()) {
        const std::string player = Port<BackendSession>::Get().GetPlayerBackendID();
        backend->Operate({"balance", player, std::to_string(CPlayerData::m_GemAmount)});
    }
    // The old scene would otherwise play on for a moment, against state that no longer matches it.
    for (Node* old : {Scene::Root().FindDescendant("World"), Scene::Root().FindDescendant("Interface")}) {
        old->SetActive(false);
    }
    CGameManager::RestartGame();
    driver.Ready();
    // Or closing the report would bring up the rating prompt.
    CPlayerData::m_HasRatedGame = true;
    DismissBriefReport(driver);
}

void DismissBriefReport(drive::Driver& driver) {
    auto* report = Scene::FindFirst<OfflineReportScreen>();
    // A report of 59 seconds is claimed, and one of 60 stays open for the test to deal with.
    if (!report->m_IsScreenOpen || report->GetReport().timePassed >= 60) return;
    report->OnPressClaim();
    // The floor ignores taps for a moment after a screen closes.
    driver.Wait(0.2f);
}

void PrepareShop(drive::Driver& driver, ShopSize size) {
    FillPlayerState(size);
    RebuildShop(driver);
}

}  // namespace mg
