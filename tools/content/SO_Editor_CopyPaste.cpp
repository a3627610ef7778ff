/*
 * Edits the content tables in memory, by copying a scaled list between records, by deriving limits
 * and requirements from the unlock plan, or by drawing the cat cards anew. Commands read from
 * m_Content, which is loaded once, and write to the TableFile members. An edit is therefore not
 * seen by a later copy or derivation from the same object. Nothing reaches the disk until Save,
 * and a new object is needed to build on saved edits.
 */
#include "content/SO_Editor_CopyPaste.h"

#include <cctype>
#include <stdexcept>

#include "content/UnlockPlan.h"
#include "core/content/LevelList.h"

namespace mg {
namespace {

using Value = TableFile::Value;
using Lines = SO_Editor_CopyPaste::Lines;

constexpr std::string_view kCatJobPrefix = "EX0";
constexpr int kStrongestCat = 9;

void RefuseNegative(double entry) {
    if (entry < 0) throw std::invalid_argument("an entry would fall below 0");
}

// Multiplies and rounds first, then adds: 5 with multiply 1.25 and add 2 gives 6.25, then 6, then
// 8. The sum is formed as a double, so that a large `add` cannot overflow an int before ToInt sees
// it.
Value Scaled(const std::vector<int>& list, const CopyRequest& request) {
    Value scaled = Value::array();
    for (const int entry : list) {
        const int result =
            ToInt(RoundToInt(static_cast<float>(entry) * request.multiply) + static_cast<double>(request.add));
        // Throws while the clipboard is still being built, so no record has been touched yet.
        RefuseNegative(result);
        scaled.push_back(result);
    }
    return scaled;
}

// Money takes its addend from addMoney and ignores `add`. Each entry is a copy, so the loaded
// content keeps its own amounts.
Value Scaled(const std::vector<BigNumberValue>& list, const CopyRequest& request) {
    Value scaled = Value::array();
    for (BigNumberValue entry : list) {
        entry.MultiplyValue(request.multiply);
        entry.AddValue(request.addMoney);
        RefuseNegative(entry.value);
        scaled.push_back(MoneyText(entry));
    }
    return scaled;
}

// The fields that a list of boosts is kept in.
Value Raised(const std::vector<BoosterData>& list, const CopyRequest& request) {
    // The first entry gives the type for the whole list, so an empty list has nothing to paste.
    if (list.empty()) throw std::invalid_argument("the source is no booster");
    Value fields{{"boosterType", EnumName(list.front().boosterType)}};
    for (int level = 0; level < std::ssize(list); ++level) {
        // With addPowerPerLevel, an added power of 0.5 gives 0, 0.5 and 1 at levels 0, 1 and 2.
        // Without it each level gets 0.5. The range is added flat either way, and `multiply` plays
        // no part in boosts.
        const float times = request.addPowerPerLevel ? static_cast<float>(level) : 1;
        const float power = list[level].powerLevel + request.addBoost.powerLevel * times;
        const int range = list[level].range + request.addBoost.range;
        // The smaller of the two stands for both, so one test refuses either of them below 0.
        RefuseNegative(std::min<double>(power, range));
        // Through its shortest text, so that 0.1 is not written as 0.10000000149.
        fields["boosterPowerList"].push_back(Value::parse(fmt::to_string(power)));
        fields["boosterRangeList"].push_back(range);
    }
    return fields;
}

// The four lists that objects and items both have, under their field's name.
Value CopyUpgradeList(const auto& record, const CopyRequest& request) {
    // Capacity and Booster end in the default. CopyFromObject deals with those two before it calls
    // this, so only an item as the source gets there.
    switch (request.list) {
        case ECopiedList::Money: return {{"upgradeCostList", Scaled(record.upgradeCostList, request)}};
        case ECopiedList::Fame: return {{"upgradeFameCostList", Scaled(record.upgradeFameCostList, request)}};
        case ECopiedList::Time: return {{"upgradeTimeList", Scaled(record.upgradeTimeList, request)}};
        case ECopiedList::Requirement:
            return {{"upgradeRequirementList", Scaled(record.upgradeRequirementList, request)}};
        default: throw std::invalid_argument("an item has no such list");
    }
}

// Vehicles keep the same lists under other names, so a pasted list needs its field renamed.
// Capacities and boosts have no field here and are refused.
const char* VehicleField(ECopiedList list) {
    switch (list) {
        case ECopiedList::Money: return "costEachLevel";
        case ECopiedList::Fame: return "fameCostEachLevel";
        case ECopiedList::Time: return "restockerUpgradeTimeEachLevel";
        case ECopiedList::Requirement: return "upgradeRequirementList";
        default: throw std::invalid_argument("this list cannot be pasted into a vehicle");
    }
}

// A list that already has these entries is left as it is, so that its curve survives.
void SetList(Value& record, const std::string& field, const std::vector<int>& entries) {
    // The record goes through its text to be read by the same kind of reader as a loaded table.
    // The comparison is thus between entries, not between two ways of writing them.
    if (ReadIntLevelList(Json::Parse(record.dump(), field), field) != entries) record[field] = entries;
}

// Without a first level the list is set to empty and no lines are shown.
void SetRequirements(TableFile& table, const std::string& name, std::optional<int> firstLevel, Lines& lines) {
    const std::vector<int> requirements = firstLevel ? UnlockPlan::Requirements(*firstLevel) : std::vector<int>{};
    for (int level = 0; level < std::ssize(requirements); ++level) {
        lines.push_back(fmt::format("{} level : {} upgradeRequirementList : {}", name, level, requirements[level]));
    }
    SetList(table.Record(name), "upgradeRequirementList", requirements);
}

// "BigRedCat" becomes "Big Red Cat". Each capital starts a word, so "ABCat" becomes "A B Cat";
// digits do not.
std::string SpacedWords(std::string_view identifier) {
    std::string words;
    for (const char letter : identifier) {
        if (std::isupper(letter) && !words.empty()) words += ' ';
        words += letter;
    }
    return words;
}

// Walks the numeric values from `first` up to but not including `endMark`, so the members between
// them must be numbered without gaps.
std::vector<std::string> MemberNames(EMonsterType first, EMonsterType endMark) {
    std::vector<std::string> names;
    for (int value = Ordinal(first); value < Ordinal(endMark); ++value)
        names.push_back(EnumName(static_cast<EMonsterType>(value)));
    return names;
}

}  // namespace

// Each table is given the member that holds its records and the member that names one. Records are
// looked up by EnumName, so the names in the files must be spelled like the enum's members.
SO_Editor_CopyPaste::SO_Editor_CopyPaste(const std::filesystem::path& folder)
    : m_Content(GameContent::Load(folder)),
      m_Objects(folder / "objects.json", "objects", "objectIndex"),
      m_Vehicles(folder / "vehicles.json", "vehicles", "restockerType"),
      m_Items(folder / "items.json", "items", "itemType"),
      m_CatJobs(folder / "cards/cats.json", "monsters", "type") {}

Lines SO_Editor_CopyPaste::CopyPaste(const CopyRequest& request) {
    const RecordChoice& to = request.to;
    // An item wins when the request names both an item and an object to copy from.
    const bool isFromItem = request.from.item != EItemType::None;
    const Value clipboard = isFromItem ? CopyFromItem(request) : CopyFromObject(request);

    // update replaces just the fields in the clipboard and keeps the rest of the record.
    if (to.item != EItemType::None) m_Items.Record(EnumName(to.item)).update(clipboard);
    if (to.object != EPlacedObjectIndex::None) m_Objects.Record(EnumName(to.object)).update(clipboard);
    if (to.vehicle != ERestockerType::None) {
        const char* field = VehicleField(request.list);
        // The clipboard is an object with a single field here, since VehicleField has refused
        // boosts, which have three. front() is therefore the whole list.
        m_Vehicles.Record(EnumName(to.vehicle))[field] = clipboard.front();
    }
    return {clipboard.dump()};
}

Value SO_Editor_CopyPaste::CopyFromObject(const CopyRequest& request) const {
    const ShelfData* source = m_Content.shelves.Find(request.from.object);
    if (!source) throw std::invalid_argument("name an object or an item to copy from");
    if (request.to.item != EItemType::None)
        throw std::invalid_argument("an object's list cannot be pasted into an item");
    // These two lists exist only for objects and must be handled before CopyUpgradeList, which
    // would refuse them.
    if (request.list == ECopiedList::Capacity) return {{"capacityList", Scaled(source->capacityList, request)}};
    if (request.list == ECopiedList::Booster) return Raised(source->boosterDataList, request);
    return CopyUpgradeList(*source, request);
}

Value SO_Editor_CopyPaste::CopyFromItem(const CopyRequest& request) const {
    // CopyPaste comes here only when the item is not None. This test rules out the values from Max
    // up, which would index past the item list.
    if (request.from.item >= EItemType::Max) throw std::invalid_argument("name an item to copy from");
    if (request.to.object != EPlacedObjectIndex::None || request.to.vehicle != ERestockerType::None) {
        throw std::invalid_argument("an item's list can only be pasted into an item");
    }
    return CopyUpgradeList(m_Content.stock.m_ItemDataList[Ordinal(request.from.item)], request);
}

Lines SO_Editor_CopyPaste::Derive(const RecordChoice& choice) {
    Lines lines;
    if (choice.object != EPlacedObjectIndex::None) DeriveObject(choice.object, lines);
    if (choice.item != EItemType::None) DeriveItem(choice.item, lines);
    if (choice.vehicle != ERestockerType::None) DeriveVehicle(choice.vehicle, lines);
    return lines;
}

// Objects come from the plan's kinds, while items and vehicles are all tried; those that the plan
// does not list are passed over.
Lines SO_Editor_CopyPaste::DeriveAll() {
    Lines lines;
    for (const EPlacedObjectIndex kind : UnlockPlan(m_Content.shelves).PlannedKinds()) DeriveObject(kind, lines);
    for (int item = 0; item < Ordinal(EItemType::Max); ++item) DeriveItem(static_cast<EItemType>(item), lines);
    for (const RestockerData& vehicle : m_Content.shelves.m_RestockerDataList)
        DeriveVehicle(vehicle.restockerType, lines);
    return lines;
}

// Shows the limits for any kind, but changes the record only if the plan lists that kind.
void SO_Editor_CopyPaste::DeriveObject(EPlacedObjectIndex kind, Lines& lines) {
    const UnlockPlan plan(m_Content.shelves);
    const std::string name = EnumName(kind);
    const std::vector<int> limits = plan.BuildingLimits(kind);
    for (int step = 0; step < std::ssize(limits); ++step) {
        lines.push_back(fmt::format("{} level : {} BuildingLimitList : {}", name, step, limits[step]));
    }
    // The limits are running totals, so a last entry of 0 means that no step lists the kind. Its
    // record then keeps what it has. The test for empty comes first because back() needs an entry.
    if (limits.empty() || limits.back() == 0) return;
    SetList(m_Objects.Record(name), "buildingLimitList", limits);
    SetRequirements(m_Objects, name, plan.FirstLevel(kind), lines);
}

void SO_Editor_CopyPaste::DeriveItem(EItemType item, Lines& lines) {
    // An item outside the plan keeps its requirements; passing the empty level on would clear
    // them.
    if (const auto level = UnlockPlan(m_Content.shelves).FirstLevel(item))
        SetRequirements(m_Items, EnumName(item), level, lines);
}

void SO_Editor_CopyPaste::DeriveVehicle(ERestockerType vehicle, Lines& lines) {
    if (const auto level = UnlockPlan(m_Content.shelves).FirstLevel(vehicle)) {
        SetRequirements(m_Vehicles, EnumName(vehicle), level, lines);
    }
}

Lines SO_Editor_CopyPaste::RobotNames() {
    Lines names = MemberNames(EMonsterType::Alpha, EMonsterType::MAX_KORVANE);
    for (std::string& name : names) name = SpacedWords(name);
    return names;
}

Lines SO_Editor_CopyPaste::RebuildCatJobs(Generator& chance) {
    Lines names;
    // Drops the old records in memory before the new ones are added, so edits made by hand to the
    // cat cards do not survive.
    Value& records = m_CatJobs.Records() = Value::array();
    for (const std::string& type : MemberNames(EMonsterType::EX0Teacher, EMonsterType::MAX_CATJOB)) {
        // Both draws pass one more than the last value wanted as the upper bound. Rarity is drawn
        // before strength, and swapping them would change the cards that a given generator yields.
        const auto rarity = static_cast<ERarity>(chance.Range(0, Ordinal(ERarity::Legendary) + 1));
        const int strength = chance.Range(1, kStrongestCat + 1);
        // "EX0Teacher" loses its first three characters and becomes "Teacher".
        names.push_back(SpacedWords(type.substr(kCatJobPrefix.size())));
        records.push_back({{"type", type},
                           {"name", names.back()},
                           {"element", EnumName(EElementIndex::CatJob)},
                           {"rarity", EnumName(rarity)},
                           {"stats", {0, strength, 0, 0, 0, 0}}});
    }
    return names;
}

// Tables are written one after another. If one throws, those before it are already on disk and
// those after it are not.
void SO_Editor_CopyPaste::Save() const {
    for (const TableFile* table : {&m_Objects, &m_Vehicles, &m_Items, &m_CatJobs}) table->Save();
}

}  // namespace mg
