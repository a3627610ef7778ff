/*
 * Runs the content editor against a private copy of the game's JSON tables and checks what ends up
 * on disk. Each test may first patch a field of the copy, then fills a shared copy request or
 * names an editor command, and the fixture runs it, saves, and loads the folder anew. Assertions
 * therefore read reloaded content and cover the whole round trip through the files, not the
 * editor's state in memory. The tally test needs no editor and builds its plan straight from the
 * patched folder.
 */
#include <gmock/gmock.h>

#include "content/ContentCheck.h"
#include "content/SO_Editor_CopyPaste.h"
#include "content/UnlockPlan.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "support/ContentCopy.h"

namespace mg {
namespace {

using Kind = EPlacedObjectIndex;
using testing::ElementsAre;

class Editor : public testing::Test {
protected:
    // Saving comes before loading because the result is read back from the folder. An exception
    // from the command leaves before Save, so a rejected edit is not saved.
    GameContent After(const auto& command) {
        SO_Editor_CopyPaste editor(m_Folder.Path());
        command(editor);
        editor.Save();
        return GameContent::Load(m_Folder.Path());
    }
    GameContent AfterCopy(const CopyRequest& request) {
        return After([&](SO_Editor_CopyPaste& editor) { editor.CopyPaste(request); });
    }

    ContentCopy m_Folder{Paths::Content()};
    CopyRequest m_Request;
};

TEST_F(Editor, CopiesWholeNumbersToAnObjectAndAVehicleWithHalvesToEven) {
    // Worked through: 1, 3, 5 times 1.5 give 1.5, 4.5, 7.5; with 10 added they become 11.5, 14.5,
    // 17.5, and halves go to the even neighbour: 12, 14, 18. Rounding halves up would give 15 in
    // the middle.
    m_Folder.Set("objects.json", "/objects/1/upgradeTimeList", "[1, 3, 5]");
    m_Request.from.object = Kind::SmallShelf;
    m_Request.to = {.object = Kind::LongTable, .vehicle = ERestockerType::Van};
    m_Request.list = ECopiedList::Time;
    m_Request.multiply = 1.5f;
    m_Request.add = 10;
    const GameContent content = AfterCopy(m_Request);
    EXPECT_THAT(content.shelves.Find(Kind::LongTable)->upgradeTimeList, ElementsAre(12, 14, 18));
    EXPECT_THAT(content.shelves.Find(ERestockerType::Van)->restockerUpgradeTimeEachLevel, ElementsAre(12, 14, 18));

    // The source list is still 1, 3, 5, so the first value would become 1.5 - 10, which is
    // negative. The request must throw rather than write such a time.
    m_Request.add = -10;
    EXPECT_THROW(AfterCopy(m_Request), std::invalid_argument);
}

TEST_F(Editor, CopiesMoneyBetweenItems) {
    m_Folder.Set("items.json", "/items/0/upgradeCostList", R"([100, "2K"])");
    m_Request.from.item = EItemType::BasicCardPack;
    m_Request.to.item = EItemType::BasicCardBox;
    m_Request.multiply = 2;
    m_Request.addMoney = {ENumberNotation::None, 500};
    // 100 × 2 + 500 stays a plain 700, while 2K × 2 + 500 is 4500 and must come back in thousands
    // as 4.5K.
    EXPECT_THAT(AfterCopy(m_Request).stock.m_ItemDataList[1].upgradeCostList,
                ElementsAre(BigNumberValue{ENumberNotation::None, 700}, BigNumberValue{ENumberNotation::K, 4.5f}));
}

TEST_F(Editor, RaisesBoostsByLevel) {
    m_Request.from.object = Kind::Statue_PiggyA;
    m_Request.to.object = Kind::TapBooster;
    m_Request.list = ECopiedList::Booster;
    m_Request.addBoost = {.powerLevel = 0.5f, .range = 2};
    m_Request.addPowerPerLevel = true;
    const GameContent content = AfterCopy(m_Request);
    const BoosterData source = content.shelves.Find(Kind::Statue_PiggyA)->GetBoostData(4);
    const ShelfData& target = *content.shelves.Find(Kind::TapBooster);
    // The power addition is multiplied by the level, so level 0 gains 0.5 × 0 and level 4 gains
    // 0.5 × 4 = 2. The range addition is flat: the same 2 whatever the level.
    EXPECT_EQ(target.GetBoostPowerLevel(0), 0);
    EXPECT_EQ(target.GetBoostData(4), (BoosterData{source.boosterType, source.powerLevel + 2, source.range + 2}));
}

TEST_F(Editor, DerivesLimitsAndRequirementsFromThePlan) {
    m_Folder.Set("objects.json", "/unlockPlan",
                 R"([{"itemList": ["GhostPack"]}, {}, {"objectList": ["LongTable"]}, {}, {},
        {"objectList": ["LongTable"], "restockerList": ["Van"]}, {}])");
    const GameContent content = After([](SO_Editor_CopyPaste& editor) { editor.DeriveAll(); });
    const ShelfData& table = *content.shelves.Find(Kind::LongTable);
    // The limit is a running count over the seven plan steps: the table is listed at steps 2 and
    // 5, so it rises to 1 and then to 2 there.
    EXPECT_THAT(table.buildingLimitList, ElementsAre(0, 0, 1, 1, 1, 2, 2));
    // Requirements start at the step of the first listing, 2, and rise by one every second level,
    // up to 2 + 20 / 2 = 12. The Van, first listed at step 5, needs 5 + 2 / 2 = 6 at level 2.
    EXPECT_THAT(table.upgradeRequirementList,
                ElementsAre(2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12));
    EXPECT_EQ(content.shelves.Find(ERestockerType::Van)->upgradeRequirementList[2], 6);

    // What is listed nowhere, or only at step 0, keeps its lists.
    const GameContent& before = GameContent::Get();
    EXPECT_EQ(content.shelves.Find(Kind::SmallRack)->buildingLimitList,
              before.shelves.Find(Kind::SmallRack)->buildingLimitList);
    EXPECT_EQ(content.stock.m_ItemDataList[16].upgradeRequirementList,
              before.stock.m_ItemDataList[16].upgradeRequirementList);
}

TEST_F(Editor, AnEditChangesOnlyItsOwnLine) {
    const std::string before = *Files::Read(m_Folder / "objects.json");
    m_Request.from.object = Kind::SmallShelf;
    m_Request.to.object = Kind::LongTable;
    AfterCopy(m_Request);
    const std::string after = *Files::Read(m_Folder / "objects.json");

    const auto firstChange = std::ranges::mismatch(before, after).in1 - before.begin();
    // Without a difference the offset equals the file's length, and the search for a line end
    // below would find nothing. Text before the offset is equal by definition, so comparing what
    // follows the changed line proves the rest untouched.
    ASSERT_LT(firstChange, std::ssize(before));
    EXPECT_EQ(before.substr(before.find('\n', firstChange)), after.substr(after.find('\n', firstChange)));
}

TEST_F(Editor, WarnsOfAnItemThatThePlanListsTwice) {
    m_Folder.Set("objects.json", "/unlockPlan",
                 R"([{"itemList": ["GhostPack", "None", "CatJobPack"], "objectList": ["Plant"]},
        {"itemList": ["GhostPack"], "objectList": ["Plant"], "restockerList": ["Van"]}])");
    const auto rule = testing::StartsWith("____");
    // The placeholder None is not counted. A second listing draws a warning for an item, but not
    // for an object such as Plant, which may be built more than once.
    EXPECT_THAT(UnlockPlan(GameContent::Load(m_Folder.Path()).shelves).Tally(),
                ElementsAre("Item - GhostPack - : 2", testing::HasSubstr("Warning"), "Item - CatJobPack - : 1", rule,
                            "PlacedObject - Plant - : 2", rule, "Restocker - Van - : 1"));
}

TEST_F(Editor, RebuildsSoundCatCardsAndSpellsOutRobots) {
    // A fixed seed keeps the random rebuild repeatable from run to run.
    Generator chance(1);
    const GameContent content = After([&](SO_Editor_CopyPaste& editor) { editor.RebuildCatJobs(chance); });
    EXPECT_EQ(content.cards.m_CatJobDataList.front().Name.Key(), "Teacher");
    EXPECT_THAT(CheckContent(content, m_Folder.Path()), testing::IsEmpty());
    EXPECT_THAT(SO_Editor_CopyPaste::RobotNames(),
                testing::AllOf(testing::SizeIs(113), testing::Contains("Thunder Twin Blade")));
}

}  // namespace
}  // namespace mg
