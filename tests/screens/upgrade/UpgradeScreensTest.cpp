/*
 * Drives the shop's upgrade pop-ups in a running game with an embedded server and compares what
 * the player sees with shop state, balances and server calls. Most tests prepare a shop through
 * OpenWithRoomToGrow, take a Balances snapshot, press nodes by name and compare again. The shop
 * state is static, so a test changes it in the opening callback or before its snapshot, or the
 * change would look like a charge. Recorded shortages are held by reference, and the list fills
 * while later presses run. The last two tests call the stat bar and the refusal checks directly,
 * without any presses.
 */
#include "core/content/RestockerData.h"
#include "core/ports/BackendSession.h"
#include "screens/ShopScreensTest.h"
#include "screens/upgrade/DenyTests.h"
#include "screens/upgrade/InstantGemUpgradeScreen.h"
#include "screens/upgrade/UpgradeBarUI.h"
#include "screens/upgrade/UpgradeTexts.h"
#include "server/Server.h"
#include "shop/ShopGameMode.h"
#include "shop/boosts/MagicItemManager.h"

namespace mg {
namespace {

using enum EPlacedObjectIndex;
using testing::ElementsAre;
using testing::HasSubstr;

class UpgradeScreensTest : public ShopScreensTest {
protected:
    // At level 3 the counter allows every shelf of the small shop its next level.
    void OpenWithRoomToGrow(const std::function<void()>& change = [] {}) {
        // UpgradeShelfLevel takes a number of levels to add, not a target: 2 lifts the counter
        // from 1 to 3, and a negative number takes levels away again.
        OpenQuiet([&] {
            InventoryBase::UpgradeShelfLevel(2, kCounter, MainCounter);
            CPlayerData::m_IsRoomUnlocked[1] = CPlayerData::m_IsRoomUnlocked[4] = true;
            SetCoins(900'000);
            // Runs last, so that a test's own levels and balances win over the ones set above.
            change();
        });
    }

    // The shop has two builders, so these two jobs leave none free for kShelf. The jobs start on
    // the objects themselves, with no pop-up involved.
    void OccupyBothBuilders() {
        Object(kCounter).StartShelfUpgrade();
        Object(kOtherShelf).StartShelfUpgrade();
    }

    // Puts the player's id straight after the command: Operate("balance", {"0"}) sends "balance",
    // the id, "0". A command that names no player, such as "players", has to go to the embedded
    // backend directly.
    std::string Operate(const std::string& command, std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.begin(), {command, Port<BackendSession>::Get().GetPlayerBackendID()});
        return m_Driver->GetGame().EmbeddedBackend()->Operate(arguments);
    }

    // The screen is found even before it has been opened, so tests can call its methods directly.
    // front() needs at least one such screen in the scene.
    static InstantGemUpgradeScreen& InstantFinishScreen() { return *Scene::FindAll<InstantGemUpgradeScreen>().front(); }
};

TEST_F(UpgradeScreensTest, UpgradesAShelfAndFinishesItForGems) {
    OpenWithRoomToGrow();
    // Balances reads the current amounts when it is constructed, so its position in a test decides
    // what counts as "before".
    const Balances before;
    Select(kShelfCell);
    Press({"UpgradeButton"});
    EXPECT_TRUE(Shows("Upgrade to level 2 ?"));
    Press({"ShelfUpgradeScreen/Confirm"});
    // Costs are indexed by the level the object has now: index 1 is the step from level 1 to 2,
    // and index 0 further down is the unlocking of a vehicle.
    EXPECT_EQ(Coins(), before.coins.ToInt() - Object(kShelf).m_ShelfData->GetUpgradeMoneyCost(1).ToInt());
    EXPECT_FALSE(ShowsNode("UpgradeButton"));

    Press({"FinishButton", "InstantGemUpgradeScreen/Confirm"});
    EXPECT_EQ(Object(kShelf).m_Level, 2);
    EXPECT_EQ(CPlayerData::m_GemAmount, before.gems - 1);
    // The client's count alone could be a local guess. The server must have charged the gem too,
    // which leaves 199 of 200.
    EXPECT_THAT(m_Driver->GetGame().EmbeddedBackend()->Operate({"players"}), HasSubstr(" 199 gems"));
    EXPECT_FALSE(IsOpen("InstantGemUpgradeScreen"));
    EXPECT_TRUE(Shows("Small Shelf (Level 2)"));
}

TEST_F(UpgradeScreensTest, UnlocksAVehicleAndTellsItsCurrentDeliveryTime) {
    // Level 0 is a vehicle that is still locked: it offers an unlock button and no restocking.
    OpenQuiet([] { CPlayerData::m_RestockerList[0].level = 0; });
    const int coins = Coins();
    const RestockerData& bike = *Vehicle(0).m_RestockerData;
    Press({"Vehicle_0"});
    EXPECT_FALSE(ShowsNode("RestockButton"));
    Press({"VehicleUnlockButton", "RestockerUpgradeScreen/Confirm"});
    EXPECT_EQ(Coins(), coins - bike.GetUpgradeMoneyCost(0).ToInt());
    Press({"VehicleFinishButton", "InstantGemUpgradeScreen/Confirm"});
    EXPECT_EQ(Vehicle(0).m_Level, 1);

    // With equal times at both levels, the text check below could not tell the current level's
    // time from the next one's.
    ASSERT_NE(bike.GetRestockTime(1), bike.GetRestockTime(2));
    ShopGameMode::OpenShelfRestockerInfoScreen(0, false, true);
    Play("wait 0.4");
    EXPECT_TRUE(Shows("Restock Time : " + DurationText(bike.GetRestockTime(1))));
}

TEST_F(UpgradeScreensTest, AVehicleOnADeliveryRefusesWithoutAskingForCoins) {
    OpenWithRoomToGrow();
    // Without coins there are two reasons to refuse. The empty shortage list then proves that the
    // running delivery is the one that answers.
    SetCoins(0);
    const auto& shortages = RecordShortages();
    Press({"Vehicle_0", "VehicleUpgradeButton"});
    // The delivery starts while the pop-up is already open, so the check has to be made on
    // confirming, not just on opening.
    Vehicle(0).StartRestock();
    Press({"RestockerUpgradeScreen/Confirm"});
    EXPECT_TRUE(Shows("Collect the delivery first"));
    EXPECT_TRUE(shortages.empty());

    Press({"RestockerUpgradeScreen/Close"});
    EXPECT_TRUE(ShowsNode("DeliveryFinishButton"));
    Vehicle(0).AddRestockingTimePassed(Vehicle(0).m_RestockingTime);
    // Read after the delivery has ended: the stock may grow only through the collecting press that
    // follows.
    const int stock = InventoryBase::GetStockAmount(EItemType::BasicCardPack);
    Play("wait 0.4");
    Press({"CollectButton"});
    EXPECT_GT(InventoryBase::GetStockAmount(EItemType::BasicCardPack), stock);
    EXPECT_TRUE(ShowsNode("VehicleUpgradeButton"));
}

// One reason to refuse an upgrade. The name becomes part of the test's name, so it must be unique
// and free of spaces; the cause is a plain function pointer, so its lambda cannot capture. An
// empty popUps list means that no shortage may be reported.
struct Shortage {
    const char* name;
    void (*cause)();
    std::vector<ECurrencyType> popUps;
    const char* text = "Upgrade to level 4 ?";
};

class UpgradeShortageTest : public UpgradeScreensTest, public testing::WithParamInterface<Shortage> {};

TEST_P(UpgradeShortageTest, OpensItsOwnAnswerAndChargesNothing) {
    // Two levels on top of the first make the shelf level 3, hence the default text's "level 4".
    OpenWithRoomToGrow([] { InventoryBase::UpgradeShelfLevel(2, kShelf, SmallShelf); });
    // Has to come before the snapshot, since it empties balances itself.
    GetParam().cause();
    const Balances before;
    const auto& shortages = RecordShortages();
    Select(kShelfCell);
    Press({"UpgradeButton"});
    EXPECT_TRUE(Shows(GetParam().text));
    Press({"ShelfUpgradeScreen/Confirm"});
    EXPECT_EQ(shortages, GetParam().popUps);
    EXPECT_EQ(Balances(), before);
    EXPECT_FALSE(Object(kShelf).m_IsShelfUpgrading);
}

// The second and third cases combine two lacks to fix which one answers. With neither coins nor
// fame, just the fame pop-up opens; with no fame and the counter back from level 3 to 1, the
// required counter level is shown and no pop-up opens.
INSTANTIATE_TEST_SUITE_P(
    Each, UpgradeShortageTest,
    testing::Values(Shortage{"Coins", [] { CPlayerData::m_CoinValue = {}; }, {ECurrencyType::Gold}},
                    Shortage{"FameOverCoins",
                             [] { CPlayerData::m_CoinValue = {}, CPlayerData::m_FamePoint = 0; },
                             {ECurrencyType::FamePoint}},
                    Shortage{"CounterLevelOverFame",
                             [] { CPlayerData::m_FamePoint = 0, InventoryBase::UpgradeShelfLevel(-2, 0, MainCounter); },
                             {},
                             "Main Counter level 2 required"}),
    [](const auto& info) { return info.param.name; });

TEST_F(UpgradeScreensTest, WithoutGemsNothingIsSentAndTheServerHasTheLastWord) {
    OpenWithRoomToGrow();
    Object(kShelf).StartShelfUpgrade();
    const auto& shortages = RecordShortages();
    // Changes the server's balance alone. The client still believes it has gems, so the first
    // confirm gets past its own check and is refused by the server.
    Operate("balance", {"0"});
    Select(kShelfCell);
    Press({"FinishButton", "InstantGemUpgradeScreen/Confirm"});
    // The refusal brings the server's balance with it.
    EXPECT_EQ(CPlayerData::m_GemAmount, 0);
    EXPECT_TRUE(IsOpen("InstantGemUpgradeScreen"));

    // Reading the calls also empties the list, so the second reading covers just the next press.
    // By then the client knows of its zero balance and reports the shortage without asking the
    // server.
    Play("calls");
    Press({"InstantGemUpgradeScreen/Confirm"});
    EXPECT_THAT(shortages, ElementsAre(ECurrencyType::Gem));
    EXPECT_TRUE(Play("calls").empty());
    EXPECT_EQ(Object(kShelf).m_Level, 1);
}

TEST_F(UpgradeScreensTest, FreeingABuilderStartsTheWaitingUpgrade) {
    OpenWithRoomToGrow();
    OccupyBothBuilders();
    const Balances before;
    Select(kShelfCell);
    // With no builder free, confirming offers to finish another job for gems. Closing that offer
    // must neither charge nor start anything, and it leaves the upgrade pop-up open for the second
    // attempt.
    Press({"UpgradeButton", "ShelfUpgradeScreen/Confirm", "InstantGemUpgradeScreen/Close"});
    EXPECT_EQ(Balances(), before);
    EXPECT_FALSE(Object(kShelf).m_IsShelfUpgrading);

    // One payment has two effects: it ends the other shelf's job, and the builder freed by that
    // starts the upgrade that was waiting.
    Press({"ShelfUpgradeScreen/Confirm", "InstantGemUpgradeScreen/Confirm"});
    EXPECT_EQ(Object(kOtherShelf).m_Level, 2) << "the job that ends soonest";
    EXPECT_TRUE(Object(kShelf).m_IsShelfUpgrading);
    EXPECT_FALSE(IsOpen("ShelfUpgradeScreen"));
}

TEST_F(UpgradeScreensTest, GettingABuilderLetsGoOfTheSelectedShelf) {
    OpenWithRoomToGrow([] { CPlayerData::m_GemAmount = 5000; });
    OccupyBothBuilders();
    Select(kShelfCell);
    Press({"UpgradeButton", "ShelfUpgradeScreen/Confirm", "GetBuilder"});
    Play("wait 1");
    Press({"Row_Builder"});
    // Placing the builder begins while the shelf was still selected. The shelf must stay visible,
    // as it is not the object being placed.
    EXPECT_TRUE(Object(kShelf).GetNode().IsActiveSelf());
    DragPreviewTo(kFreeCell);
    Press({"PlaceButton"});
    Play("wait 5");
    EXPECT_EQ(InventoryBase::GetTotalBuilderCount(), 3);
}

TEST_F(UpgradeScreensTest, AJobIsFinishedOnceAndNeverChargedAfterItsEnd) {
    OpenWithRoomToGrow();
    PlacedObjectDisplay& shelf = Object(kShelf);
    // Adds exactly the time that is left, so the job ends as if by the clock, with no gems
    // involved.
    const auto endByItself = [&] { shelf.AddUpgradeTimePassed(shelf.GetUpgradeTimeLeft()); };

    shelf.StartShelfUpgrade();
    InstantFinishScreen().OpenShelfUpgradeScreen(kShelf, false, false);
    InstantFinishScreen().OnPressConfirmUpgrade();
    endByItself();
    // The answer to the confirm is still on its way when the first job ends and the next one
    // starts. If it were applied to whatever job is running, the level would become 3 instead of
    // 2.
    shelf.StartShelfUpgrade();
    Play("wait 0.4");
    EXPECT_EQ(shelf.m_Level, 2) << "the late approval finished the next upgrade";
    EXPECT_FALSE(InstantFinishScreen().m_IsScreenOpen);

    // Now the opposite order: the job ends while the pop-up is open and the confirm comes
    // afterwards. Nothing is left to finish, so nothing may be charged.
    const Balances before;
    InstantFinishScreen().OpenShelfUpgradeScreen(kShelf, false, false);
    endByItself();
    InstantFinishScreen().OnPressConfirmUpgrade();
    Play("wait 0.4");
    EXPECT_EQ(Balances(), before);
}

TEST_F(UpgradeScreensTest, DuringTheTutorialAShortWaitEndsForFreeWithoutThePopUp) {
    // With zero gems, a finish that wanted payment could not succeed, so reaching level 2 shows
    // that it was free.
    OpenWithRoomToGrow([] { CPlayerData::m_GemAmount = 0; });
    Object(kShelf).StartShelfUpgrade();
    Select(kShelfCell);
    CPlayerData::m_HasFinishedTutorial = false;
    Press({"FinishButton"});
    EXPECT_EQ(Object(kShelf).m_Level, 2);
}

TEST_F(UpgradeScreensTest, AFinishEverythingItemTakesThePlaceOfGems) {
    OpenWithRoomToGrow();
    Operate("tester", {"on"});
    MagicItemManager::AddMagicItemCount(EMagicItem::MIEverything, 1);
    Object(kShelf).StartShelfUpgrade();
    Play("wait 0.4");
    const Balances before;
    Select(kShelfCell);
    Press({"MagicFinishButton", "UseMagicItem"});
    EXPECT_EQ(Object(kShelf).m_Level, 2);
    // The item is what pays: its count goes from 1 to 0 while the balances stay equal.
    EXPECT_EQ(MagicItemManager::GetCurrentMagicItemCount(EMagicItem::MIEverything), 0);
    EXPECT_EQ(Balances(), before);
}

TEST_F(UpgradeScreensTest, TheMainCounterLeadsToWhatMustBeBuiltFirst) {
    OpenWithRoomToGrow();
    SetCoins(0);
    const auto& shortages = RecordShortages();
    // The same name builds both the button in the pop-up and the row it leads to. front() relies
    // on level 3 requiring at least one object.
    const std::string required = EnumName(InventoryBase::GetObjectRequiredToUpgradeMainCounter(3).front());
    Select(kCounterCell);
    Press({"UpgradeButton", "ShelfUpgradeScreen/Confirm"});
    EXPECT_TRUE(shortages.empty());
    Press({"Required_" + required});
    EXPECT_TRUE(ShowsNode("Row_" + required));
    // The press leads only as far as the list; placing must not begin by itself.
    EXPECT_FALSE(PlaceObjectManager::IsInEditMode());
}

TEST_F(UpgradeScreensTest, EveryPopUpClosesByItsButtonAndByTheBackKey) {
    OpenWithRoomToGrow();
    Object(kCounter).StartShelfUpgrade();
    // An entry without a cell stands for the vehicle, which is tapped by its node instead. The
    // counter's upgrade was started above because its finish button needs a running job.
    const struct {
        std::optional<Cell> object;
        std::string button, screen;
    } popUps[] = {{kShelfCell, "InfoButton", "ShelfRestockerInfoScreen"},
                  {kShelfCell, "UpgradeButton", "ShelfUpgradeScreen"},
                  {kCounterCell, "FinishButton", "InstantGemUpgradeScreen"},
                  {std::nullopt, "VehicleUpgradeButton", "RestockerUpgradeScreen"}};
    for (const auto& [object, button, screen] : popUps) {
        for (const std::string& close : {"tap " + screen + "/Close", std::string("back")}) {
            SCOPED_TRACE(screen + ": " + close);
            object ? Select(*object) : Press({"Vehicle_0"});
            Press({button});
            ASSERT_TRUE(IsOpen(screen));
            Play(close + "\nwait 0.4");
            EXPECT_FALSE(IsOpen(screen));
            // A closed pop-up that still caught taps would keep the floor from being selected.
            // This also drops the old selection before the next round.
            Select(kFreeCell);
            EXPECT_TRUE(ShowsNode("BuildButton")) << "the floor took no tap";
        }
    }
}

TEST_F(UpgradeScreensTest, TheStatBarWritesExactSteps) {
    Start(kSkipTutorial);
    auto& bar = Scene::Root().Spawn<UpgradeBarUI>("Bar");
    const auto shown = [&] {
        return std::tuple(bar.m_Text->Text(), bar.m_Fill->FillAmount(), bar.m_FillIncrease->FillAmount());
    };
    const auto money = BigNumberValue::FromFloat;

    // The arguments are current value, next value and maximum. In floats 1.2 - 1.1 is not exactly
    // 0.1, so the text has to round the step.
    bar.SetStatIncrease("Power"_t, 1.1f, 1.2f, 2.2f, "x", "%");
    EXPECT_EQ(bar.m_Text->Text(), "Power : x1.1% + x0.1%");
    // Both fills are shares of the maximum: 20 / 80 = 0.25 and 30 / 80 = 0.375. The second one
    // holds the next value, not the difference of 10.
    bar.SetStatIncrease("Capacity"_t, 20, 30, 80);
    EXPECT_EQ(shown(), std::tuple("Capacity : 20 + 10", 0.25f, 0.375f));
    bar.SetStatMax("Capacity"_t, 80);
    EXPECT_EQ(shown(), std::tuple("Capacity : 80", 1.f, 0.f));
    bar.SetStatIncreaseBigNumberValue("Price"_t, money(1000), money(1500), money(4000), "$");
    EXPECT_EQ(shown(), std::tuple("Price : <color=#7CFF3D>$1,000 + $500", 0.25f, 0.375f));
}

// A test writes why it refuses only where it fails and the log wants it: a list asks its rows quietly, every second.
TEST_F(UpgradeScreensTest, ARefusalIsLoggedOnlyWhereATestFailsAndTheLogWantsIt) {
    OpenWithRoomToGrow();
    OccupyBothBuilders();
    // Each amount is beyond what the shop has, for example level 99 against a counter of 3, so
    // that all the checks refuse at once.
    const UpgradeCost dear{
        .money = BigNumberValue::FromFloat(5e9f), .fame = 1'000'000'000, .gems = 2'000'000'000, .mainCounterLevel = 99};
    // A refusal does not end the chain: every check still writes its line, and the reason returned
    // is that of the last one, the counter level. The reason is computed in a statement of its own
    // because the log must be read after the checks have run.
    const auto run = [](const UpgradeCost& cost, DenyTests::Logging logging, bool isBuilderRequired) {
        testing::internal::CaptureStderr();
        const EDenyActionIndex reason =
            DenyTests(cost, logging).Money().Fame().Gems().Builder(isBuilderRequired).MainCounterLevel().Reason();
        return std::pair(reason, testing::internal::GetCapturedStderr());
    };

    const auto [refused, lines] = run(dear, DenyTests::Logging::Verbose, true);
    EXPECT_EQ(refused, EDenyActionIndex::NotEnoughMainCounterLevel);
    for (const std::string& line :
         {"Not enough money, need " + GameInstance::GetBigNumberValueStringLongNumber(dear.money),
          std::string("Not enough fame, need 1000000000"), std::string("Not enough gem, need 2000000000"),
          std::string("Not enough builder, current InventoryBase.GetTotalBuilderCount 2 "
                      "m_UpgradingPlacedObjectList.Count 2"),
          std::string("currentMainCounterLevel too low, require level 99")}) {
        EXPECT_THAT(lines, HasSubstr(line));
    }
    EXPECT_EQ(run(dear, DenyTests::Logging::Quiet, true),
              std::pair(EDenyActionIndex::NotEnoughMainCounterLevel, std::string()));
    // A cost of nothing passes even with both builders busy, because no builder is asked for here.
    EXPECT_EQ(run({}, DenyTests::Logging::Verbose, false), std::pair(EDenyActionIndex::None, std::string()));
}

}  // namespace
}  // namespace mg
