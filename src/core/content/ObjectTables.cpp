// Reads objects.json and vehicles.json.

#include "core/content/LevelList.h"
#include "core/content/LevelRules.h"
#include "core/content/TableReaders.h"

namespace mg {
namespace {

// None and the end marks of the groups are values of the enum without being objects, so a name
// that parses must still pass this test.
bool IsKind(EPlacedObjectIndex kind) {
    using enum EPlacedObjectIndex;
    return kind != None && kind != SHELFMAX && kind != BOOSTERMAX && kind != DECOMAX;
}

bool IsVehicle(ERestockerType type) { return type != ERestockerType::None && type != ERestockerType::Max; }

// The power list decides how many levels there are. Three powers with ranges 5 and 8 give the
// ranges 5, 8 and 8; without ranges each level gets 0, and ranges beyond the last power are not
// used.
void ReadBoost(const Json& json, ShelfData& data) {
    const auto effect = json["boosterType"].As<EBoosterEffect>();
    data.boosterName = Term("booster/" + EnumName(effect));
    data.boosterPrefix = json.Get("boosterPrefix", std::string());
    data.boosterSuffix = json.Get("boosterSuffix", std::string());

    const std::vector<double> powers = ReadLevelList(json, "boosterPowerList");
    const std::vector<int> ranges = ReadIntLevelList(json, "boosterRangeList");
    for (int level = 0; level < std::ssize(powers); ++level) {
        data.boosterDataList.push_back({effect, static_cast<float>(powers[level]), AtLevel(ranges, level)});
    }
}

// Builds one object from its record. Members read with Get keep the default from ShelfData when
// the table leaves them out, and an absent level list stays empty.
ShelfData ReadObject(const Json& json) {
    // A new member has to be added here as well as read below. The booster members are accepted
    // for each type of object, though only a Booster reads them.
    json.AllowOnly({"objectIndex",
                    "objectType",
                    "interestAreaType",
                    "requireBuilder",
                    "hasCollision",
                    "objectSize",
                    "heightExtra",
                    "iconSizeOffset",
                    "boosterType",
                    "boosterPrefix",
                    "boosterSuffix",
                    "boosterPowerList",
                    "boosterRangeList",
                    "buildingLimitList",
                    "capacityList",
                    "upgradeTimeList",
                    "upgradeRequirementList",
                    "upgradeCostList",
                    "upgradeFameCostList",
                    "upgradeGemCostList"});
    ShelfData data;
    data.objectIndex = json["objectIndex"].As<EPlacedObjectIndex>();
    data.objectType = json["objectType"].As<EPlacedObjectType>();
    data.interestAreaType = json.Get("interestAreaType", data.interestAreaType);
    data.requireBuilder = json.Get("requireBuilder", data.requireBuilder);
    data.hasCollision = json.Get("hasCollision", data.hasCollision);
    data.objectSize = json["objectSize"].As<Vec2>();
    data.heightExtra = json.Get("heightExtra", data.heightExtra);
    // The conversion to the enum also accepts None and the end marks, so they are turned down
    // here, before the name is used to build keys.
    if (!IsKind(data.objectIndex)) json["objectIndex"].Fail("this is no kind of object");

    // The enum name is the root of the text keys, the icon and the model, so renaming a value
    // means renaming its texts and assets too.
    const std::string id = EnumName(data.objectIndex);
    data.name = Term("object/" + id);
    data.description = Term("object/" + id + "/description");
    data.icon = {"model/objects/" + id};
    data.iconSizeOffset = json.Get("iconSizeOffset", 0.f);
    data.m_ModelPrefab = {"objects/" + id};
    // The box depends on the size alone, so objects of equal size share a model.
    data.m_BoxModelPrefab = {fmt::format("boxes/{}x{}", data.objectSize.x, data.objectSize.y)};

    // Each of these lists may be written out, given as one amount for all levels or described as a
    // curve; ReadLevelList sorts out which.
    data.buildingLimitList = ReadIntLevelList(json, "buildingLimitList");
    data.capacityList = ReadIntLevelList(json, "capacityList");
    data.upgradeTimeList = ReadIntLevelList(json, "upgradeTimeList");
    data.upgradeRequirementList = ReadIntLevelList(json, "upgradeRequirementList");
    data.upgradeCostList = ReadMoneyLevelList(json, "upgradeCostList");
    data.upgradeFameCostList = ReadIntLevelList(json, "upgradeFameCostList");
    data.upgradeGemCostList = ReadIntLevelList(json, "upgradeGemCostList");
    // For other types the booster fields are left untouched.
    if (data.objectType == EPlacedObjectType::Booster) ReadBoost(json, data);
    return data;
}

// Each of the three lists may be missing, so a step can unlock objects only, or nothing at all.
ObjectRestockerItemData ReadUnlockStep(const Json& json) {
    json.AllowOnly({"objectList", "restockerList", "itemList"});
    ObjectRestockerItemData step;
    step.objectList = json.Get("objectList", step.objectList);
    step.restockerList = json.Get("restockerList", step.restockerList);
    step.itemList = json.Get("itemList", step.itemList);
    return step;
}

// Builds one vehicle from its record, with texts and icon found by the enum name as for objects.
RestockerData ReadVehicle(const Json& json) {
    json.AllowOnly({"restockerType", "iconSizeOffset", "restockerUpgradeTimeEachLevel", "restockTimeEachLevel",
                    "capacityEachLevel", "upgradeRequirementList", "costEachLevel", "fameCostEachLevel"});
    const auto type = json["restockerType"].As<ERestockerType>();
    if (!IsVehicle(type)) json["restockerType"].Fail("this is no type of vehicle");
    const std::string id = EnumName(type);
    // Designated initializers have to follow the order in which RestockerData declares its fields,
    // so moving a field there means moving it here.
    return {
        .name = Term("vehicle/" + id),
        .icon = {"model/vehicles/" + id},
        .iconSizeOffset = json.Get("iconSizeOffset", 0.f),
        .restockerType = type,
        .description = Term("vehicle/" + id + "/description"),
        .restockerUpgradeTimeEachLevel = ReadIntLevelList(json, "restockerUpgradeTimeEachLevel"),
        .restockTimeEachLevel = ReadIntLevelList(json, "restockTimeEachLevel"),
        .capacityEachLevel = ReadIntLevelList(json, "capacityEachLevel"),
        .upgradeRequirementList = ReadIntLevelList(json, "upgradeRequirementList"),
        .costEachLevel = ReadMoneyLevelList(json, "costEachLevel"),
        .fameCostEachLevel = ReadIntLevelList(json, "fameCostEachLevel"),
    };
}

// By the number of builders owned, the last for any number beyond. A builder for nothing is no reward for gems.
std::vector<int> ReadBuilderGemCosts(const Json& list) {
    std::vector<int> costs;
    for (const Json& entry : list.Items()) {
        costs.push_back(entry.As<int>());
        // The entry was just added, so back() is the price being checked, and the failure points
        // at that entry.
        if (costs.back() < 1) entry.Fail("a builder costs at least 1 gem");
    }
    // An empty list would have no last price to use for the builders beyond it.
    if (costs.empty()) list.Fail("needs the price of at least one builder");
    return costs;
}

}  // namespace

// Fills the object side of the asset. The records come first because the check for missing kinds
// looks them up with Find.
void ReadObjects(const Json& table, ShelfDataAsset& shelves) {
    table.AllowOnly(
        {"displayedShelves", "displayedBoosters", "displayedDecorations", "builderGemCosts", "unlockPlan", "objects"});
    shelves.m_ShelfDataList = ReadRecords(table["objects"], ReadObject, &ShelfData::objectIndex);
    // A save may hold any kind, displayed or not.
    for (const EPlacedObjectIndex kind : EnumValues<EPlacedObjectIndex>()) {
        // Stops at the first kind without a record, so a new enum value needs an entry in the
        // table before it will load.
        if (IsKind(kind) && !shelves.Find(kind)) table["objects"].Fail(EnumName(kind) + " has no record");
    }
    // The display lists hold names only; IsKind keeps None and the end marks out of them.
    shelves.m_DisplayedShelfIndexList = ReadKnownNames<EPlacedObjectIndex>(table["displayedShelves"], IsKind);
    shelves.m_DisplayedBoosterIndexList = ReadKnownNames<EPlacedObjectIndex>(table["displayedBoosters"], IsKind);
    shelves.m_DisplayedDecoIndexList = ReadKnownNames<EPlacedObjectIndex>(table["displayedDecorations"], IsKind);
    shelves.m_BuilderGemCostList = ReadBuilderGemCosts(table["builderGemCosts"]);
    for (const Json& step : table["unlockPlan"].Items()) {
        // Steps are appended in table order, which makes that order the sequence. The other lists
        // are replaced by assignment, so reading into an asset that already has steps would add to
        // them.
        shelves.m_ObjectRestockerItemUnlockSequence.push_back(ReadUnlockStep(step));
    }
}

// Works as ReadObjects does: records first, then the check that each vehicle type has one, then
// the names for the slots. It writes only the vehicle lists, so it can run before or after
// ReadObjects.
void ReadVehicles(const Json& table, ShelfDataAsset& shelves) {
    table.AllowOnly({"slots", "vehicles"});
    shelves.m_RestockerDataList = ReadRecords(table["vehicles"], ReadVehicle, &RestockerData::restockerType);
    for (const ERestockerType type : EnumValues<ERestockerType>()) {
        if (IsVehicle(type) && !shelves.Find(type)) table["vehicles"].Fail(EnumName(type) + " has no record");
    }
    shelves.m_RestockerSequenceListShort = ReadKnownNames<ERestockerType>(table["slots"], IsVehicle);
}

}  // namespace mg
