#pragma once

// The content service: every lookup over the content tables, and the one way to read and change the shop's saved
// inventory. Callers test limits and funds first; a position outside a list is their error.
// `arrayIndex` is a placed object's position in the layout, or a vehicle's slot.

#include <optional>
#include <string>
#include <vector>

#include "core/content/GameContent.h"
#include "core/content/SavedRecords.h"
#include "core/events/CSingleton.h"

namespace mg {

class InventoryBase : public CSingleton<InventoryBase> {
public:
    // For a price that no shelf's boosters raise.
    static constexpr int kNoShelf = -1;
    static constexpr int kPackStorageWithoutBooster = 5;

    const ShelfDataAsset& m_ShelfDataSO = GameContent::Get().shelves;
    const StockItemDataAsset& m_StockItemData_SO = GameContent::Get().stock;
    const MonsterData_Asset& m_MonsterData_SO = GameContent::Get().cards;
    const MonsterModel_Asset& m_MonsterModel_SO = GameContent::Get().cardModels;
    const CustomerModelAsset& m_RigModelData_SO = GameContent::Get().customerModels;

    // Item content. `None` gives an empty record, and so no name, weight, picture or price.
    static const std::vector<EItemType>& GetShownItemType();
    static const ItemData& GetItemData(EItemType itemType);
    static const ItemMeshData& GetItemMeshData(EItemType itemType);
    static std::string GetItemName(EItemType itemType);
    static int GetItemWeight(EItemType itemType);
    static const Sprite* GetItemIconSprite(EItemType itemType);
    static float GetItemIconSpriteScale(EItemType itemType);
    // What a customer pays for one unit.
    static BigNumberValue GetItemPrice(EItemType itemType, int shelfArrayIndex, int levelOffset = 0);
    // What the player pays for one unit.
    static BigNumberValue GetItemCost(EItemType itemType, int levelOffset = 0);

    // Object and vehicle content. A kind without a record gives null.
    static const ShelfData* GetShelfData(EPlacedObjectIndex objectIndex);
    static std::vector<const ShelfData*> GetShelfDataListBasedOnType(EPlacedObjectType type);
    static const RestockerData* GetRestockerData(ERestockerType restockerType);
    static const std::vector<ERestockerType>& GetRestockerSequenceList();
    static int GetCreatedShelfCountLimit(EPlacedObjectIndex objectIndex);
    // The main-counter level at which one more can be built; 0 when there is none.
    static int GetCreateShelfMainCounterLevelRequirement(EPlacedObjectIndex objectIndex);
    static int GetShelfMaxCapacity(int arrayIndex);
    static int GetRestockerMaxCapacity(int arrayIndex);
    static int GetGemCostBasedOnTime(float time);
    static int GetBuilderGemCost();

    // What a main-counter level brings, and what must stand before it can be left. Decorations never count.
    static std::vector<EPlacedObjectIndex> GetUnlockedShelfWhenUpgradeMainCounter(int mainCounterLevel);
    static std::vector<ERestockerType> GetUnlockedRestockerWhenUpgradeMainCounter(int mainCounterLevel);
    static std::vector<EItemType> GetUnlockedItemWhenUpgradeMainCounter(int mainCounterLevel);
    static std::vector<EPlacedObjectIndex> GetObjectRequiredToUpgradeMainCounter(int mainCounterLevel);

    // Owned objects, placed or in storage, and builders.
    static int GetCreatedShelfCount(EPlacedObjectIndex objectIndex);
    static int GetUnplacedShelfCount(EPlacedObjectIndex objectIndex);
    static int GetMainCounterLevel();
    static int GetTotalBuilderCount();
    static int GetCurrentBuilderUsedCount();
    static int GetAvailableBuilderCount();
    static bool HasPlacedShelf(EPlacedObjectIndex objectIndex, int levelCheck);
    // The level of the first stored object of the kind. Without one it is 0, and `createNewData` then stores a new one.
    static int GetShelfLevel(EPlacedObjectIndex objectIndex, bool createNewData);
    static int GetShelfHighestLevelReached(EPlacedObjectIndex objectIndex);
    // GetShelfHighestLevelReached of every kind at once, read in one walk over the objects owned.
    class ShelfHighestLevels {
    public:
        ShelfHighestLevels();
        int Of(EPlacedObjectIndex objectIndex) const;

    private:
        std::vector<int> m_BySlot;
    };
    static void CreateNewShelfLevel(EPlacedObjectIndex objectIndex, int level);

    // Placed objects. After a removal the caller renumbers the later ones, in ascending order.
    static void OnShelfPlaced(int arrayIndex, EPlacedObjectIndex objectIndex, int level);
    static void OnShelfRemoved(int arrayIndex, EPlacedObjectIndex objectIndex, int level);
    static void ReplaceShelfIndex(int oldIndex, int newIndex);
    static int LoadShelfLevel(int arrayIndex);
    static void UpgradeShelfLevel(int levelChange, int arrayIndex, EPlacedObjectIndex objectIndex);
    static void StartShelfUpgrade(int arrayIndex);
    static void StopShelfUpgrade(int arrayIndex);
    static bool IsShelfUpgrading(int arrayIndex);
    static double GetShelfUpgradeTimePassed(int arrayIndex);
    static void AddShelfUpgradeTimePassed(int arrayIndex, int timePassed);
    // The shelf index of the build that ends soonest.
    static std::optional<int> FindPlacedObjectWithLowestUpgradeTimeLeft();

    // The stock on a shelf: one line for each item type, in order of arrival.
    static void ShelfAddItem(int arrayIndex, EItemType itemType, int amount);
    static void ShelfRemoveItem(int arrayIndex, EItemType itemType, int removeAmount);
    static void ShelfSetItem(int arrayIndex, EItemType itemType, int amount);
    // The live list: do not hold it across a change.
    static const std::vector<ShelfStockItem>& GetShelfItemList(int arrayIndex);
    // The same list, to change in place as the operations above would; none where the shelf has no entry.
    static std::vector<ShelfStockItem>* FindShelfItemList(int arrayIndex);
    static bool GetShelfHasItem(int arrayIndex, EItemType itemType, int amount);
    static int GetShelfCurrentCapacity(int arrayIndex);

    // The warehouse.
    static void AddStock(EItemType itemType, int addCount);
    static void ReduceStock(EItemType itemType, int reduceCount);
    static int GetStockAmount(EItemType itemType);
    static std::vector<EItemType> GetAvailableItemType(bool isReverse);

    // Research, one item at a time.
    static int GetItemLevel(EItemType itemType);
    static bool IsItemTypeUnlocked(EItemType itemType);
    static void StartItemUpgrade(EItemType itemType);
    static void AddItemUpgradeTimer(int timeAdd);
    static void StopItemUpgrade();
    static void LevelUpItem();

    // Vehicles.
    static void SetRestockerType(int arrayIndex, ERestockerType type);
    static ERestockerType GetRestockerType(int arrayIndex);
    static int GetRestockerLevel(int arrayIndex);
    static void UpgradeRestockerLevel(int levelChange, int arrayIndex);
    static bool IsRestockerUpgrading(int arrayIndex);
    static double GetRestockerUpgradeTimePassed(int arrayIndex);
    static void AddRestockerUpgradeTimePassed(int arrayIndex, int timePassed);
    static void StartRestockerUpgrade(int arrayIndex);
    static void StopRestockerUpgrade(int arrayIndex);
    // The slot of the unlock or upgrade that ends soonest.
    static std::optional<int> FindRestockertWithLowestUpgradeTimeLeft();

    // A vehicle's standing order. Its delivery goes from idle to under way to finished, and to idle when claimed.
    static const RestockQueue& GetRestockQueue(int arrayIndex);
    static void RestockQueueAddItem(int arrayIndex, EItemType itemType, int amount);
    static void RestockQueueRemoveItem(int arrayIndex, EItemType itemType, int removeAmount);
    static void RestockQueueSetItem(int arrayIndex, EItemType itemType, int amount);
    static BigNumberValue GetTotalRestockCost(int arrayIndex);
    static int GetRestockerCurrentCapacity(int arrayIndex);
    static void AddRestockQueueTimePassed(int arrayIndex, int timePassed);
    static void StartRestockQueue(int arrayIndex);
    static void StopRestockQueue(int arrayIndex);
    static void ClaimRestockedItem(int arrayIndex);
    static void ResetRestockQueue(int arrayIndex);

    // Card content. Whatever has no record or picture gives null.
    static const std::vector<ECollectionPackType>& GetShownCollectionPackType();
    static const std::vector<ECardExpansionType>& GetShownCardExpansionType();
    static const CollectionPackImageSprite& GetCollectedPackSprite(ECollectionPackType packType);
    static const std::vector<EMonsterType>& GetShownMonsterList(ECardExpansionType expansion);
    static const MonsterData* GetMonsterData(EMonsterType monster);
    static const MonsterData* GetMonsterDataMatchWithType(const std::vector<MonsterData>& list, EMonsterType monster);
    static const CardUISetting& GetCardUISetting(ECardExpansionType expansion);
    static const Sprite* GetSpecialCardImage(EMonsterType monster);
    static const Sprite* GetMonsterGhostIconSprite(EMonsterType monster);
    static const Sprite* GetQuellithIconSprite(EMonsterType monster);
    static const Sprite* GetAncientArtifactSprite(EMonsterType) { return nullptr; }

    // Between pack types, goods and expansions. Whatever has no counterpart gives `None`.
    static EItemType CollectionPackTypeToItemTypePack(ECollectionPackType packType, bool getBoxType);
    static ECollectionPackType ItemTypeToCollectionPackType(EItemType itemType);
    static ECardExpansionType GetCardExpansionType(ECollectionPackType packType);
    // The expansion's first goods; the basic pack for one that has none.
    static EItemType ExpansionTypeToItemType(ECardExpansionType expansion);
    static bool IsExpansionUnlocked(ECardExpansionType expansion);

    // Unopened packs. Every type has the same storage maximum.
    static void AddCollectionPackCount(ECollectionPackType packType, int amount);
    static int GetCollectionPackCount(ECollectionPackType packType);
    static int GetMaxCollectionPackStorageCount();
    static void DebugForceCollectionPackFull() {}

protected:
    void Awake() override { KeepFirstInstance(); }
};

}  // namespace mg
