/*
 * Loads every content table into one object and finds records and customer models in it. Get loads
 * the game's own folder on its first call and returns that same object afterwards, while Load
 * builds a separate one from a given folder.
 */
#include "core/content/GameContent.h"

#include <algorithm>

#include "core/content/TableReaders.h"
#include "engine/render/Model.h"
#include "engine/storage/Paths.h"

namespace mg {

const ShelfData* ShelfDataAsset::Find(EPlacedObjectIndex objectIndex) const {
    const auto match = std::ranges::find(m_ShelfDataList, objectIndex, &ShelfData::objectIndex);
    return match != m_ShelfDataList.end() ? &*match : nullptr;
}

const RestockerData* ShelfDataAsset::Find(ERestockerType restockerType) const {
    const auto match = std::ranges::find(m_RestockerDataList, restockerType, &RestockerData::restockerType);
    return match != m_RestockerDataList.end() ? &*match : nullptr;
}

int CustomerModelAsset::GetMeshMaxCount() const { return static_cast<int>(MeshList().size()); }

const Model* CustomerModelAsset::GetMesh(int index) const { return Models::Get(MeshList().at(index)); }

const std::vector<std::string>& CustomerModelAsset::MeshList() const {
    // Filled on first use, so loading the tables needs no models. While no model matches, the list
    // stays empty and each call searches again.
    if (m_MeshList.empty()) m_MeshList = Models::Names("customers/");
    return m_MeshList;
}

const GameContent& GameContent::Get() {
    // If loading throws, the static stays unset and the next call tries again.
    static const GameContent content = Load(Paths::Content());
    return content;
}

GameContent GameContent::Load(const std::filesystem::path& folder) {
    GameContent content;
    ReadItems(Json::Load(folder / "items.json"), content.stock);
    ReadCustomers(Json::Load(folder / "customers.json"), content.stock);
    ReadQuests(Json::Load(folder / "quests.json"), content.stock);
    ReadObjects(Json::Load(folder / "objects.json"), content.shelves);
    ReadVehicles(Json::Load(folder / "vehicles.json"), content.shelves);
    ReadCards(folder / "cards", content);
    return content;
}

}  // namespace mg
