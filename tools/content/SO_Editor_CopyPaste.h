#pragma once

// The designer's commands that fill the content tables. Each returns the lines to show; the files only change on Save.
// A request that makes no sense throws std::invalid_argument.

#include <filesystem>
#include <string>
#include <vector>

#include "content/TableFile.h"
#include "core/content/GameContent.h"
#include "engine/base/Random.h"

namespace mg {

MG_ENUM(ECopiedList, Money, Fame, Time, Capacity, Booster, Requirement);

// Up to one record of each table.
struct RecordChoice {
    EPlacedObjectIndex object = EPlacedObjectIndex::None;
    ERestockerType vehicle = ERestockerType::None;
    EItemType item = EItemType::None;
};

// From an object to an object and a vehicle, or from an item to an item. Each entry is multiplied, then added to.
struct CopyRequest {
    RecordChoice from;
    RecordChoice to;
    ECopiedList list = ECopiedList::Money;
    float multiply = 1;
    int add = 0;
    BigNumberValue addMoney;
    BoosterData addBoost;
    // The added power is multiplied by the entry's level.
    bool addPowerPerLevel = false;
};

class SO_Editor_CopyPaste {
public:
    using Lines = std::vector<std::string>;

    explicit SO_Editor_CopyPaste(const std::filesystem::path& folder);

    Lines CopyPaste(const CopyRequest& request);
    // Sets building limits and level requirements from the unlock plan.
    Lines Derive(const RecordChoice& choice);
    Lines DeriveAll();
    static Lines RobotNames();
    // Draws new rarities and strengths.
    Lines RebuildCatJobs(Generator& chance);

    void Save() const;

private:
    TableFile::Value CopyFromObject(const CopyRequest& request) const;
    TableFile::Value CopyFromItem(const CopyRequest& request) const;
    void DeriveObject(EPlacedObjectIndex kind, Lines& lines);
    void DeriveItem(EItemType item, Lines& lines);
    void DeriveVehicle(ERestockerType vehicle, Lines& lines);

    GameContent m_Content;
    TableFile m_Objects;
    TableFile m_Vehicles;
    TableFile m_Items;
    TableFile m_CatJobs;
};

}  // namespace mg
