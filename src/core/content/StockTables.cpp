// Reads items.json, customers.json and quests.json.

#include "core/content/LevelList.h"
#include "core/content/TableReaders.h"

namespace mg {
namespace {

// The enumeration name doubles as the key of the text and the picture: BasicCardPack gives the
// term "item/BasicCardPack" and the icon "model/items/BasicCardPack". Renaming an item therefore
// means renaming both.
ItemData ReadItem(const Json& json) {
    json.AllowOnly({"itemType", "sellPrice", "baseCost", "priceIncreasePerLevel", "itemWeight", "iconScale",
                    "priceIncreasePerLevelList", "upgradeTimeList", "upgradeRequirementList", "upgradeCostList",
                    "upgradeFameCostList", "upgradeGemCostList"});
    const auto id = json["itemType"].As<std::string>();
    return {
        .name = Term("item/" + id),
        .baseCost = ReadMoney(json["baseCost"]),
        .sellPrice = ReadMoney(json["sellPrice"]),
        .priceIncreasePerLevel =
            json.Has("priceIncreasePerLevel") ? ReadMoney(json["priceIncreasePerLevel"]) : BigNumberValue{},
        .icon = {"model/items/" + id},
        .iconScale = json.Get("iconScale", 1.f),
        .itemWeight = json["itemWeight"].As<int>(),
        .priceIncreasePerLevelList = ReadMoneyLevelList(json, "priceIncreasePerLevelList"),
        .upgradeTimeList = ReadIntLevelList(json, "upgradeTimeList"),
        .upgradeRequirementList = ReadIntLevelList(json, "upgradeRequirementList"),
        .upgradeCostList = ReadMoneyLevelList(json, "upgradeCostList"),
        .upgradeFameCostList = ReadIntLevelList(json, "upgradeFameCostList"),
        .upgradeGemCostList = ReadIntLevelList(json, "upgradeGemCostList"),
    };
}

// Each range in the table is a pair, the minimum at 0 and the maximum at 1. The type is read
// twice, as text for the name and as a value for the key.
CustomerProfile ReadCustomer(const Json& json) {
    json.AllowOnly(
        {"type", "appearRate", "maxMoneyRange", "itemWantRandomPercent", "maxItemCountRange", "ignoreItemList"});
    return {
        .name = json["type"].As<std::string>(),
        .type = json["type"].As<ECustomerType>(),
        .appearRate = json["appearRate"].As<float>(),
        .maxMoneyRangeMin = ReadMoney(json["maxMoneyRange"][0]),
        .maxMoneyRangeMax = ReadMoney(json["maxMoneyRange"][1]),
        .maxMoney = {},
        .itemWantRandomPercentMin = json["itemWantRandomPercent"][0].As<int>(),
        .itemWantRandomPercentMax = json["itemWantRandomPercent"][1].As<int>(),
        .maxItemCountRangeMin = ReadMoney(json["maxItemCountRange"][0]),
        .maxItemCountRangeMax = ReadMoney(json["maxItemCountRange"][1]),
        .ignoreItemList = json.Get("ignoreItemList", std::vector<EItemType>{}),
    };
}

QuestData ReadQuest(const Json& json) {
    json.AllowOnly(
        {"questType", "icon", "iconMini", "iconScale", "amountRequiredList", "gemRewardAmount", "isDisabled"});
    const auto id = json["questType"].As<std::string>();
    QuestData quest{
        .name = Term("quest/" + id),
        .description = Term("quest/" + id + "/description"),
        .questType = json["questType"].As<EQuestType>(),
        .icon = {json["icon"].As<std::string>()},
        .iconMini = {json.Get("iconMini", std::string())},
        .iconScale = json.Get("iconScale", 1.f),
        .amountRequiredList = json["amountRequiredList"].As<std::vector<int>>(),
        .gemRewardAmount = json["gemRewardAmount"].As<std::vector<int>>(),
        .isDisabled = json.Get("isDisabled", false),
    };
    // None is a member of the enumeration, so it reads without complaint and has to be refused
    // here. Its value is -1, which is no position in the saved list of quest levels.
    if (quest.questType == EQuestType::None) json["questType"].Fail("None is no quest");
    // Tested before the sizes are compared, because two empty lists would pass that comparison.
    if (quest.amountRequiredList.empty()) json["amountRequiredList"].Fail("a quest needs a goal");
    // Goals and rewards pair up by position: goals of 10, 50 and 200 need exactly three gem
    // rewards, the second of which belongs to 50.
    if (quest.gemRewardAmount.size() != quest.amountRequiredList.size()) {
        json["gemRewardAmount"].Fail("expected one reward for each goal");
    }
    return quest;
}

}  // namespace

// Items are addressed by value, so the table must hold all 23 of them in order, from BasicCardPack
// at 0 to SaltvaneJPPack at 22. Both lists are appended to, not replaced, so the positions match
// the values only if `stock` comes in with them empty.
void ReadItems(const Json& table, StockItemDataAsset& stock) {
    table.AllowOnly({"shown", "items"});
    RequireOneForEachValue(table["items"], "itemType", EItemType::Max);
    for (const Json& item : table["items"].Items()) {
        const auto id = item["itemType"].As<std::string>();
        stock.m_ItemDataList.push_back(ReadItem(item));
        // Added in the same pass as the item data, so one index serves both lists.
        stock.m_ItemMeshDataList.push_back({id, {"items/" + id}});
    }
    // IsGoods turns away None and Max, which are enumeration members without a record. The order
    // of the table is kept.
    stock.m_ShownItemType = ReadKnownNames<EItemType>(table["shown"], IsGoods);
}

// Unlike items, customers may be listed in any order and types may be left out, but no type may
// appear twice and the list may not be empty.
void ReadCustomers(const Json& table, StockItemDataAsset& stock) {
    stock.m_CustomerDataList = ReadRecords(table["customers"], ReadCustomer, &CustomerProfile::type);
    if (stock.m_CustomerDataList.empty()) table["customers"].Fail("the shop needs a customer");
}

// Quests may also be left out or reordered, and an empty list is accepted. A position in this list
// is therefore not the quest's value; find a quest by its questType.
void ReadQuests(const Json& table, StockItemDataAsset& stock) {
    stock.m_QuestDataList = ReadRecords(table["quests"], ReadQuest, &QuestData::questType);
}

}  // namespace mg
