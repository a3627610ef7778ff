#pragma once

// All the content tables, read once from content/ and never changed by the game. docs/content.md describes the files;
// InventoryBase answers the lookups.

#include <filesystem>
#include <string>
#include <vector>

#include "core/content/CardAssets.h"
#include "core/content/CustomerProfile.h"
#include "core/content/ItemData.h"
#include "core/content/QuestData.h"
#include "core/content/RestockerData.h"
#include "core/content/ShelfData.h"

namespace mg {

// The highest level of anything. Per-level lists have the entries 0 to this.
inline constexpr int kTopLevel = 20;

// What one main-counter level unlocks. An object is listed once for each further copy.
struct ObjectRestockerItemData {
    std::vector<EPlacedObjectIndex> objectList;
    std::vector<ERestockerType> restockerList;
    std::vector<EItemType> itemList;
};

struct ShelfDataAsset {
    // The tabs of the build catalogue.
    std::vector<EPlacedObjectIndex> m_DisplayedShelfIndexList;
    std::vector<EPlacedObjectIndex> m_DisplayedDecoIndexList;
    std::vector<EPlacedObjectIndex> m_DisplayedBoosterIndexList;
    std::vector<ShelfData> m_ShelfDataList;
    std::vector<RestockerData> m_RestockerDataList;
    // By the number of builders already owned.
    std::vector<int> m_BuilderGemCostList;
    // The type of each vehicle slot.
    std::vector<ERestockerType> m_RestockerSequenceListShort;
    // By main-counter level. The content tool derives limits and requirements from it.
    std::vector<ObjectRestockerItemData> m_ObjectRestockerItemUnlockSequence;

    // Null for a kind without a record.
    const ShelfData* Find(EPlacedObjectIndex objectIndex) const;
    const RestockerData* Find(ERestockerType restockerType) const;
};

// A pack's picture, whole and torn in two.
struct CollectionPackImageSprite {
    ECollectionPackType colelctionPackType = ECollectionPackType::None;
    SpriteRef fullSprite, topSprite, bottomSprite;
};

struct StockItemDataAsset {
    std::vector<EItemType> m_ShownItemType;
    std::vector<ECollectionPackType> m_ShownCollectionPackType;
    std::vector<ECardExpansionType> m_ShownCardExpansionType;
    // By item type.
    std::vector<ItemData> m_ItemDataList;
    std::vector<ItemMeshData> m_ItemMeshDataList;
    // By pack type.
    std::vector<CollectionPackImageSprite> m_CollectionPackImageSpriteList;
    std::vector<CustomerProfile> m_CustomerDataList;
    std::vector<QuestData> m_QuestDataList;
};

// The looks of the customers: every model named "customers/...".
class CustomerModelAsset {
public:
    int GetMeshMaxCount() const;
    const Model* GetMesh(int index) const;

private:
    const std::vector<std::string>& MeshList() const;

    mutable std::vector<std::string> m_MeshList;
};

struct GameContent {
    ShelfDataAsset shelves;
    StockItemDataAsset stock;
    MonsterData_Asset cards;
    MonsterModel_Asset cardModels;
    CustomerModelAsset customerModels;

    // The game's own content, read on first use.
    static const GameContent& Get();
    // Throws a ContentError that names the file and the field.
    static GameContent Load(const std::filesystem::path& folder);
};

}  // namespace mg
