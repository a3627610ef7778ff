/*
 * Plays a new shop by touch from research to an opened room, then launches the program again and
 * compares its state with what the first run left. The steps depend on their order: research
 * unlocks the pack, the pack fills the shelves, and the objects built satisfy what the main
 * counter needs before its upgrade. The helpers drive the interface through presses and scripts,
 * and read the game's static data only to know when a step is done.
 */
#include "core/flow/CGameManager.h"
#include "online/backend/BackendLogin.h"
#include "screens/ShopScreensTest.h"
#include "server/Server.h"

namespace mg {
namespace {

constexpr EItemType kPack = EItemType::BasicCardPack;
constexpr int kGems = 100;

// A new player's shop, run by touch alone. Support's coins and gems stand in for the first hour's sales.
class RunTheShopTest : public ShopScreensTest {
protected:
    // The coins and gems are credited at the backend rather than set in the game, so the restart
    // comes after both commands. Customers are stopped last, because a sale after the shelves are
    // filled would change the stock that is compared at the end.
    RunTheShopTest() {
        Start(kSkipTutorial);
        server::Server& backend = *m_Driver->GetGame().EmbeddedBackend();
        backend.Operate({"command", BackendLogin::m_PlayerBackendID, "AddCoin_500_1"});
        backend.Operate({"gems", BackendLogin::m_PlayerBackendID, std::to_string(kGems)});
        CGameManager::RestartGame();
        // A restart pays no time away again, so no report opens; the support command lands meanwhile.
        m_Driver->Ready();
        Play("wait 1");
        // The shelves must still hold at the next start what they held at the end.
        GameInstance::m_CanSpawnCustomer = false;
    }

    // The assertion returns from this helper alone. After a timeout the failure is recorded and
    // the short wait is skipped, but the caller carries on unless it checks for fatal failures
    // itself.
    void Await(const std::function<bool()>& isDone) {
        ASSERT_TRUE(m_Driver->RunUntil(isDone, 600));
        Play("wait 0.5");
    }

    void Research() {
        Press({"ResearchButton", "Row_BasicCardPack", "ItemUpgradeScreen/Confirm", "ItemUnlockSliderScreen/Close"});
        Await([] { return InventoryBase::IsItemTypeUnlocked(kPack); });
        Press({"UpgradeCompleteScreen/OK"});
    }

    // It stays selected.
    void BuildAt(EPlacedObjectIndex kind, Cell cell) {
        // A new object goes to the end of the layout, so the old size is its index: with 3 objects
        // placed, the next has index 3 and the size must become 4. Level 1 marks the end of its
        // construction.
        const int index = static_cast<int>(Layout().size());
        Press({"BuildButton", "Row_" + EnumName(kind)});
        DragPreviewTo(cell);
        Press({"PlaceButton"});
        ASSERT_EQ(Layout().size(), index + 1u);
        Await([index] { return Object(index).m_Level == 1; });
    }

    // Works on whatever is selected, so it has to follow BuildAt directly, before anything else is
    // tapped.
    void FillSelectedShelf() {
        Press({"RefillButton"});
        Play("hold Add_BasicCardPack 1");
        Press({"ShelfScreen/Close"});
        Play("wait 2");
    }

    void UnlockVehicleAndFetchAnOrder() {
        Press({"Vehicle_0", "VehicleUnlockButton", "RestockerUpgradeScreen/Confirm"});
        Await([] { return Vehicle(0).m_Level == 1; });
        Press({"RestockButton", "Add_BasicCardPack", "Send"});
        Play("until RestockScreen/Collect 600");
        Press({"RestockScreen/Collect", "RestockScreen/Close"});
        Play("wait 2");
    }

    // The gem finish spares the wait for the upgrade, and ExpandShop appears only after the new
    // level, so the room comes second.
    void UpgradeCounterForGemsAndOpenARoom() {
        Press({"Object_0", "UpgradeButton", "ShelfUpgradeScreen/Confirm"});
        Press({"FinishButton", "InstantGemUpgradeScreen/Confirm"});
        Play("until ExpandShop 5\ntap ExpandShop\nwait 2\ntap Room_1\nuntil CloseReward 2\ntap CloseReward\nwait 2");
    }
};

TEST_F(RunTheShopTest, EverythingDoneByTouchIsThereAtTheNextStart) {
    Research();

    const int firstShelf = static_cast<int>(Layout().size());
    // Asks again after each object what the counter still needs, builds the first kind on that
    // list and moves three cells along: x, x + 3, x + 6. The loop ends only when the list is
    // empty, so a failed build must end the test here; otherwise the same requirement could come
    // back without end.
    for (Cell cell = kShelfCell;; cell.x += 3) {
        const auto required = InventoryBase::GetObjectRequiredToUpgradeMainCounter(1);
        if (required.empty()) break;
        ASSERT_NO_FATAL_FAILURE(BuildAt(required.front(), cell));
        FillSelectedShelf();
    }
    // Guards the comparison at the end, which would prove little about shelves that had stayed
    // empty.
    ASSERT_GT(InventoryBase::GetShelfCurrentCapacity(firstShelf), 0);

    // Read after the shelves are filled, so the difference of 10 below is the delivery alone.
    const int stock = InventoryBase::GetStockAmount(kPack);
    UnlockVehicleAndFetchAnOrder();
    EXPECT_EQ(InventoryBase::GetStockAmount(kPack), stock + 10);

    UpgradeCounterForGemsAndOpenARoom();
    EXPECT_EQ(InventoryBase::GetMainCounterLevel(), 2);
    EXPECT_TRUE(CPlayerData::m_IsRoomUnlocked[1]);
    EXPECT_LT(CPlayerData::m_GemAmount, kGems);

    // The state and the time are taken together, and the second launch gets that time as its
    // clock, so no time away passes that could alter the values. The first game is closed before
    // the next one opens.
    const nlohmann::json left = Play("state");
    const std::string now = FormatIsoTime(Time::UtcNow());
    m_Driver.reset();

    const LaunchResult next = Launch("ready\nstate", "--clock " + now);
    ASSERT_EQ(next.status, 0) << next.log;
    for (const char* member :
         {"m_UpgradeItemLevelList", "m_PlacedObjectDataList", "m_ShelfInventoryDataList", "m_StockCountList",
          "m_RestockerList", "m_RestockQueueList", "m_IsRoomUnlocked", "m_CoinValue", "m_FamePoint", "m_Gem"}) {
        EXPECT_EQ(next.answers.at(0).at(member), left.at(member)) << member;
    }
}

}  // namespace
}  // namespace mg
