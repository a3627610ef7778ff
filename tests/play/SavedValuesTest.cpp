// Saves with values that play never writes, opened by the real program a day after they were written. Each is either
// played on, with the arithmetic on its values staying in range, or refused as damaged, so that the backup is read.

#include "core/player/CSaveLoad.h"
#include "core/player/SaveFormat.h"
#include "engine/storage/Files.h"
#include "harness/PlayTest.h"
#include "harness/PreparedShop.h"
#include "harness/SharedBackend.h"

namespace mg {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

// The least int has no positive counterpart in an int, so arithmetic that negates it or subtracts
// from it overflows.
constexpr int kLeast = INT32_MIN;
// The shop was prepared at the drive program's usual start.
constexpr const char* kDayLater = "--clock 2026-01-16T10:00:00Z";

// One way to damage a good save, and the result expected from it. The damage is a plain function
// pointer, so the lambdas below can capture nothing; they change the copy they are given in place.
struct Case {
    const char* name;
    void (*damage)(CGameData&);
    // Empty when the save is to be played on.
    std::string_view problem;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    {"PointsNotYetSentAtTheTop", [](CGameData& save) { save.m_GlobalPointCached = INT32_MAX; }, ""},
    {"ADeliveryOfTwoFullLoads",
     [](CGameData& save) {
         // Both lines hold the same item at INT32_MAX, which together make 4294967294, more than
         // an int can hold. The save is still expected to be played on.
         save.m_RestockQueueList[0] = {.isRestocking = true,
                                       .itemList = {{EItemType{1}, INT32_MAX}, {EItemType{1}, INT32_MAX}}};
         save.m_AutoRestockEnabledList[0] = false;
     },
     ""},
    {"SaveCounterAtTheTop", [](CGameData& save) { save.m_SaveIndex = INT32_MAX; }, "bad save counter"},
    {"CrowdBelowZero", [](CGameData& save) { save.m_CustomerCountOnClose = kLeast; }, "bad point or customer count"},
    {"PointsBelowZero", [](CGameData& save) { save.m_GlobalPointCached = -1; }, "bad point or customer count"},
    {"CardCountBelowZero",
     [](CGameData& save) {
         // The first entry is valid, so the check has to look past it to find the -3.
         save.m_CardCollectedList = {0, -3};
     },
     "bad card count"},
    {"PackCountBelowZero", [](CGameData& save) { save.m_CollectionCardPackCountList[0] = -1; },
     "bad stock or pack count"},
    {"StockBelowZero", [](CGameData& save) { save.m_StockCountList[1] = kLeast; }, "bad stock or pack count"},
    {"ShelfStockBelowZero",
     [](CGameData& save) {
         for (ShelfInventoryData& shelf : save.m_ShelfInventoryDataList) {
             // Turns every count from zero up into a negative one, 0 into -1 and 5 into -6, so
             // empty lines are damaged too. Plain negation would leave a zero as it was.
             for (ShelfStockItem& line : shelf.itemList) line.count = -line.count - 1;
         }
     },
     "the shelf inventory does not match the layout"},
    {"OrderBelowZero",
     [](CGameData& save) {
         // Only the item list is replaced; the rest of the queue entry stays as the good save had
         // it.
         save.m_RestockQueueList[0].itemList = {{EItemType{1}, -10}};
     },
     "bad restock order"},
    {"TimeBoostsBelowZero", [](CGameData& save) { save.m_MICurrentCountList[0] = -1; }, "bad time boost"},
    {"TimeBoostLeftEndless", [](CGameData& save) { save.m_MIBoostTimeList[0] = INFINITY; }, "bad time boost"},
    {"SellChanceNotANumber", [](CGameData& save) { save.m_SaleCardDataList[0].baseSellChance = NAN; },
     "bad card on sale"},
    {"MoreVehiclesThanOrders", [](CGameData& save) { save.m_RestockerList.resize(31); }, "too many vehicle slots"},
    {"VolumeBeyondSilence", [](CGameData& save) { save.m_MusicVolumeDecrease = 4; },
     "a number is not finite or out of range"},
};

// Holds one good save, taken from a real run, that each case damages in its own copy. The same
// good save is stored as the backup, so a refused main file still leaves a known shop to compare
// with.
class SavedValuesTest : public PlayTest, public testing::WithParamInterface<Case> {
protected:
    // The driver is closed before the files are touched, so the running game can neither hold nor
    // overwrite them.
    SavedValuesTest() {
        Start(kSkipTutorial);
        PrepareShop(*m_Driver, ShopSize::Small);
        Play("away 1");
        m_Driver.reset();
        m_Good = DecodeSave(Files::Read(MainFile()).value()).value();
        // The backup is what a refused save leaves to play on.
        EXPECT_TRUE(Files::Replace(m_Folder / CSaveLoad::m_BackupFileName, EncodeSave(m_Good)));
    }

    std::filesystem::path MainFile() const { return m_Folder / CSaveLoad::m_FileName; }

    CGameData m_Good;
};

// The case names become parts of the test names, so they must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(, SavedValuesTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Writes the damaged save as the main file, launches the program on it a day later and judges by
// its log and state. In both outcomes the program must exit with 0 and log no error, so a refusal
// may not be logged as one.
TEST_P(SavedValuesTest, IsPlayedOnInRangeOrRefusedForTheBackup) {
    const Case& c = GetParam();
    // A copy, since m_Good is needed unchanged for the comparison with the backup.
    CGameData save = m_Good;
    c.damage(save);
    ASSERT_TRUE(Files::Replace(MainFile(), EncodeSave(save)));

    const auto run = Launch(kEnterShop + "wait 2\nstate", kDayLater);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_THAT(run.log, Not(HasSubstr(" error: ")));
    ASSERT_EQ(run.answers.size(), 1u) << run.log;
    const json& state = run.answers[0];
    const std::string refusal = fmt::format("Cannot use {}: ", CSaveLoad::m_FileName);
    if (c.problem.empty()) {
        EXPECT_THAT(run.log, Not(HasSubstr(refusal)));
        // A sum that wrapped past INT32_MAX would show up as a negative number, so zero is the
        // bound to test.
        for (const char* counter : {"m_GlobalPoint", "m_GlobalPointCached"}) {
            EXPECT_GE(state[counter].get<int>(), 0) << counter;
        }
    } else {
        EXPECT_THAT(run.log, HasSubstr(refusal + std::string(c.problem)));
        // The good save goes through SaveToJson so that both sides are JSON. An equal layout shows
        // that the backup was played on, not a new game.
        EXPECT_EQ(state["m_PlacedObjectDataList"], json::parse(SaveToJson(m_Good))["m_PlacedObjectDataList"]);
    }
}

}  // namespace
}  // namespace mg
