/*
 * Shows that the content checks notice mistakes, by making one mistake at a time and looking for
 * its finding. CheckContent gets a changed GameContent in memory, and CheckLanguages gets a
 * changed copy of the text files on disk. The real content is never altered, so the tests don't
 * disturb one another.
 */
#include <gmock/gmock.h>

#include "content/ContentCheck.h"
#include "engine/storage/Paths.h"
#include "support/ContentCopy.h"

namespace mg {
namespace {

using Kind = EPlacedObjectIndex;
using testing::Contains;
using testing::ContainsRegex;
using testing::StartsWith;

// A reference into the given content, so that changing it spoils that copy. The kind must be in
// the list, as a missing one would dereference the end.
ShelfData& Object(GameContent& content, Kind kind) {
    return *std::ranges::find(content.shelves.m_ShelfDataList, kind, &ShelfData::objectIndex);
}

TEST(ContentCheck, NamesEachBrokenLimit) {
    using C = GameContent&;
    // Each row pairs a regular expression for the finding with the change that should cause it.
    // The lambdas capture nothing, which lets them convert to plain function pointers. Where a
    // limit is a number the change lands just beyond it, such as 299 where 300 is asked for.
    const std::pair<const char*, void (*)(C)> cases[] = {
        {"TrashCan: buildingLimitList must not fall", [](C c) { Object(c, Kind::TrashCan).buildingLimitList[9] = 1; }},
        {"SmallRack: needs a buildingLimitList", [](C c) { Object(c, Kind::SmallRack).buildingLimitList.clear(); }},
        {"LongTable: upgradeRequirementList", [](C c) { ++Object(c, Kind::LongTable).upgradeRequirementList[0]; }},
        {"LongTable: disagrees", [](C c) { ++Object(c, Kind::LongTable).buildingLimitList.back(); }},
        {"LongTable: per-level", [](C c) { Object(c, Kind::LongTable).upgradeCostList.pop_back(); }},
        {"MainCounter: must be", [](C c) { Object(c, Kind::MainCounter).objectSize.x = 6; }},
        {"Builder: must be", [](C c) { Object(c, Kind::Builder).buildingLimitList[0] = 1; }},
        {"Plant: objectSize",
         [](C c) {
             // A footprint whose two sides differ.
             Object(c, Kind::Plant).objectSize = {1, 2};
         }},
        {"SmallShelf: a FrontOnly", [](C c) { Object(c, Kind::SmallShelf).objectSize.y = 3; }},
        {"Plant: .*interestAreaType",
         [](C c) { Object(c, Kind::Plant).interestAreaType = EPlacedObjectInterestAreaType::FrontBack; }},
        {"TapBooster: boosterPowerList", [](C c) { Object(c, Kind::TapBooster).boosterDataList[0].powerLevel = 1; }},
        {"Trophy: must have limit 1", [](C c) { Object(c, Kind::EarlyPlayerTrophy).buildingLimitList[0] = 0; }},
        {"level 1: .*do not fit",
         [](C c) {
             // One table of 8 by 8 takes so much room that the objects of level 1 can't be placed
             // together.
             Object(c, Kind::SmallTable).objectSize = {8, 8};
         }},
        {"level 7: unlocks nothing", [](C c) { c.shelves.m_ObjectRestockerItemUnlockSequence[7] = {}; }},
        {"tutorial: must cost",
         [](C c) {
             // Makes the first shelf far dearer than the tutorial can allow.
             Object(c, Kind::SmallShelf).upgradeCostList[0] = {ENumberNotation::K, 5};
         }},
        {"tutorial: each unlock", [](C c) { c.shelves.m_RestockerDataList[0].fameCostEachLevel[0] = 1; }},
        {"tutorial: .*300", [](C c) { Object(c, Kind::SmallShelf).capacityList[1] = 299; }},
        {"RareCardPack: sellPrice",
         [](C c) {
             // Index 2 is RareCardPack and index 0 BasicCardPack, as the findings of these rows
             // show.
             c.stock.m_ItemDataList[2].sellPrice = {ENumberNotation::None, 10};
         }},
        {"RareCardPack: baseCost and itemWeight", [](C c) { c.stock.m_ItemDataList[2].itemWeight = 0; }},
        {"BasicCardPack: itemWeight must be 1", [](C c) { c.stock.m_ItemDataList[0].itemWeight = 2; }},
        {"SaltvanePack: earns no cards", [](C c) { c.stock.m_ShownItemType.push_back(EItemType::SaltvanePack); }},
        {"Van: trips", [](C c) { c.shelves.m_RestockerDataList[1].restockTimeEachLevel.back() = 5; }},
        {"slots: ", [](C c) { c.shelves.m_RestockerSequenceListShort[0] = ERestockerType::Van; }},
        {"MainCounterLevel: .*5 achievements", [](C c) { c.stock.m_QuestDataList[0].amountRequiredList.pop_back(); }},
        {"common to rare", [](C c) { std::ranges::reverse(c.stock.m_CustomerDataList); }},
        {"begin with Quellith", [](C c) { std::ranges::reverse(c.stock.m_ShownCardExpansionType); }},
        {"Saltvane has no cards",
         [](C c) { c.stock.m_ShownCardExpansionType.push_back(ECardExpansionType::Saltvane); }},
        {"base.json: .*in order", [](C c) { std::swap(c.cards.m_DataList[0], c.cards.m_DataList[1]); }},
        {"item/Nameless: has no text", [](C c) { c.stock.m_ItemDataList[0].name = Term("item/Nameless"); }},
    };
    for (const auto& [finding, spoil] : cases) {
        // A fresh copy for each row, or the mistakes would pile up and a finding could stem from
        // an earlier row.
        GameContent content = GameContent::Get();
        spoil(content);
        // Contains, because one change may break several limits at once; the row asks for its own
        // finding among them.
        EXPECT_THAT(CheckContent(content, Paths::Content()), Contains(ContainsRegex(finding)));
    }
}

TEST(ContentCheck, NamesEachFaultyTranslation) {
    // Works on a copy of the content folder, as the checks read the languages from files.
    const ContentCopy folder(Paths::Content());
    // The value is JSON text, so a string needs its own quotes inside the raw literal. Null counts
    // as missing, while the empty string in Italian is a finding of its own.
    folder.Set("text/de/interface.json", "/Cancel", "null");
    folder.Set("text/fr/interface.json", "/Gone", R"("Parti")");
    folder.Set("text/it/interface.json", "/Cancel", R"("")");
    // The key holds the placeholder XXX and this translation has dropped it, so there would be no
    // place for the number.
    folder.Set("text/ru/interface.json", "/Level XXX", R"("Уровень")");
    // The raw literal passes the escape on to the JSON parser, which turns it into a Tibetan
    // letter.
    folder.Set("text/nl/interface.json", "/Cancel", R"("Annuleren \u0F40")");
    // The list must match in full, in any order: five mistakes give five findings, and the
    // untouched texts give none.
    EXPECT_THAT(CheckLanguages(folder.Path()),
                testing::UnorderedElementsAre(
                    StartsWith("text/de: Cancel: is missing"), StartsWith("text/fr: Gone: is stale"),
                    StartsWith("text/it: Cancel: is empty"), StartsWith("text/ru: Level XXX: must have XXX"),
                    StartsWith("text/nl: Cancel: has a character")));
}

}  // namespace
}  // namespace mg
