/*
 * Checks that quests, achievements, daily rewards and shop offers pay what they should, also when
 * the server fails a call, and that hint arrows and quest strips lead to the right place. The
 * fixtures play on a small prepared shop with a backend inside the same process, which a hook can
 * make fail by the name of a call. Most quest tests write progress and levels straight into the
 * player data, then queue an empty fame event so that rows and strips read them again. Gems start
 * at 200 and are checked in the data, on the screen and at the server.
 */
#include "cards/packs/OpenPackCardScreen.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/player/CPlayerData.h"
#include "engine/scene/Scene.h"
#include "harness/PlayTest.h"
#include "harness/PreparedShop.h"
#include "online/services/GameServiceManager.h"
#include "screens/menu/MainMenuSlider.h"
#include "screens/quests/QuestScreen.h"
#include "screens/quests/QuestSubject.h"
#include "screens/quests/QuestUI.h"
#include "screens/quests/TargetTodoUI.h"
#include "server/Server.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(AchievementChains, CoverEveryAchievementOnceAndReportByLevel) {
    using enum EAchievementID;
    std::vector<EAchievementID> all;
    // Joining the chains in the order of the quest types has to give the enum itself, so a
    // missing, repeated or misplaced achievement fails the comparison.
    for (EQuestType quest : EnumValues<EQuestType>()) std::ranges::copy(AchievementChain(quest), back_inserter(all));
    EXPECT_EQ(all, EnumValues<EAchievementID>());

    CPlayerData::m_AchievementFinishedList.assign(all.size(), false);
    CPlayerData::m_AchievementFinishedList[Ordinal(Van1)] = true;
    // Level 0 has earned nothing. With the last argument set, level 1 already reports the second
    // achievement, and level 2 of the van leaves out Van1 because that one is marked as finished.
    EXPECT_THAT(QuestUI::GetFinishedAchievementIDList(EQuestType::UpgradeBike, 0, false), IsEmpty());
    EXPECT_THAT(QuestUI::GetFinishedAchievementIDList(EQuestType::UpgradeBike, 1, true), ElementsAre(Bike1, Bike2));
    EXPECT_THAT(QuestUI::GetFinishedAchievementIDList(EQuestType::UpgradeVan, 2, false), ElementsAre(Van2));
}

class RewardsTest : public PlayTest {
protected:
    RewardsTest() {
        Start(kSkipTutorial);
        PrepareShop(*m_Driver, ShopSize::Small);
    }

    server::Server& Backend() { return *m_Driver->GetGame().EmbeddedBackend(); }
    void Break(const std::string& name) {
        // The hook outlives this call, so it holds its own copy of the name. Other calls pass as
        // before, and the fault stays until the hook is replaced by an empty one.
        Backend().SetRequestHook(
            [name](std::string_view call) { return call == name ? server::Fault::NoValue : server::Fault::None; });
    }
    void ExpectGems(int gems) {
        // The counter on the screen runs up to its total, so it needs time before its text can be
        // compared.
        Play("wait 4");
        EXPECT_EQ(CPlayerData::m_GemAmount, gems);
        // Written without separators, so this helper fits amounts below 1,000.
        EXPECT_TRUE(Shows(std::to_string(gems)));
        // The space in front of the number matters: without it, 200 would also be found in "1200
        // gems".
        EXPECT_THAT(Backend().Operate({"players"}), HasSubstr(fmt::format(" {} gems", gems)));
    }
    static MenuPage PageInFront() { return MainMenuSlider::Instance()->FocusedPage(); }
    static bool HasArrow(const std::string& name) {
        const Node* arrow = Scene::Root().FindDescendant(name)->FindDescendant("HintArrow");
        return arrow && arrow->IsActiveInHierarchy();
    }
};

class QuestsTest : public RewardsTest {
protected:
    // Returns a reference, so that tests can set a level as well as read it.
    static int& Level(EQuestType quest) { return CPlayerData::m_QuestLevelList[Ordinal(quest)]; }
    void Refresh() {
        // Adds no fame; the event is sent for the refresh that it sets off.
        CEventManager::QueueEvent(CEventPlayer_AddFame(0, true));
        Play("wait 0.3");
    }
    // A quest without progress is never picked, so the strip is handed it.
    void TapStripOf(EQuestType quest) {
        auto& quests = *Scene::FindFirst<QuestScreen>();
        // The list of rows is indexed by quest type, as the levels are.
        quests.m_TargetTodoUIList[0]->ShowUI(*quests.m_ActiveQuestUIList[Ordinal(quest)], Ordinal(quest));
        Play("tap QuestStrip0\nwait 1");
    }
    // Every other quest is claimed to its end.
    void LeaveOnly(std::initializer_list<EQuestType> open) {
        for (const QuestData& quest : GameContent::Get().stock.m_QuestDataList) {
            // A level equal to the number of steps means that none is left. The open quests go
            // back to level 0, including any that were claimed earlier.
            Level(quest.questType) = std::ranges::count(open, quest.questType) ? 0 : quest.amountRequiredList.size();
        }
        Refresh();
    }
};

TEST_F(QuestsTest, AClaimAdvancesOnlyItsOwnQuestAlsoAfterAnotherHasFailed) {
    CPlayerData::m_TotalCustomerCount = 100;
    CPlayerData::m_GlobalPointCached = 500;
    Play("tap QuestsTab\nwait 2");
    EXPECT_TRUE(HasArrow("Row_CustomerVisit"));
    // Makes the first claim fail. The hook is lifted before ExpectGems waits, so a late repeat of
    // that claim would change the 200.
    Break("ValidateQuestCompleted2");
    Play("tap Row_CustomerVisit/ClaimQuest\nwait 1");
    Backend().SetRequestHook({});
    ExpectGems(200);

    Play("drag 270 700 270 450 1\nwait 1\ntap Row_EarnGlobalShopPoint/ClaimQuest");
    ExpectGems(210);
    // The second claim succeeds for its own quest, while the failed one stays at level 0 and has
    // not been carried along.
    EXPECT_EQ(Level(EQuestType::CustomerVisit), 0);
    EXPECT_EQ(Level(EQuestType::EarnGlobalShopPoint), 1);
    EXPECT_GE(QuestScreen::GetCurrentAmount(EQuestType::EarnGlobalShopPoint), 650);
    EXPECT_TRUE(Shows("Earn 25,000 shop points"));
    Play("back\nwait 1");
    EXPECT_EQ(PageInFront(), MenuPage::Shop);
}

TEST_F(QuestsTest, TheStripsHoldTheNearestQuestsAndLeadToTheClaim) {
    // The van is still locked, so this quest has no progress and the strip stays empty.
    LeaveOnly({EQuestType::UnlockVehicleVan});
    EXPECT_FALSE(ShowsNode("QuestStrip0"));

    // One sale short of the goal of 2,000, which makes this the single quest with a strip.
    CPlayerData::m_CumulativeStockSoldList[Ordinal(EItemType::KorvanePack)] = 1999;
    LeaveOnly({EQuestType::SellGhostPack});
    EXPECT_TRUE(Shows("TARGET : " + Translate(Term("quest/SellGhostPack/description"), 2000)));
    EXPECT_FALSE(ShowsNode("QuestStrip1"));

    // Now the goal is reached, and the claimable quest has to take the first strip, ahead of the
    // counter's level.
    CPlayerData::m_CumulativeStockSoldList[Ordinal(EItemType::KorvanePack)] = 2000;
    LeaveOnly({EQuestType::MainCounterLevel, EQuestType::SellGhostPack});
    EXPECT_TRUE(ShowsNode("QuestStrip1"));
    Play("tap QuestStrip0\nwait 2");
    EXPECT_TRUE(HasArrow("Row_SellGhostPack"));
    Play("tap Row_SellGhostPack/ClaimQuest");
    ExpectGems(220);
    EXPECT_TRUE(Shows("5%"));
}

TEST_F(QuestsTest, AStripLeadsToWhereProgressIsMade) {
    // One customer and one sale give these quests some progress, without which they would get no
    // strip.
    CPlayerData::m_TotalCustomerCount = 1;
    CPlayerData::m_CumulativeStockSoldList[0] = 1;
    const std::pair<EQuestType, std::string> cases[] = {
        {EQuestType::CustomerVisit, "AttractButton"},
        {EQuestType::SellQuellithBasicPack, "Add_BasicCardPack"},
        {EQuestType::UpgradeSmallShelf, "UpgradeButton"},
    };
    for (const auto& [quest, button] : cases) {
        LeaveOnly({quest});
        Play("tap QuestStrip0\nwait 1");
        EXPECT_TRUE(HasArrow(button)) << button;
        // Some strips open a shelf's screen, which has to be closed before the next strip can be
        // tapped.
        if (ShowsNode("ShelfScreen/Close")) Play("tap ShelfScreen/Close\nwait 1");
    }
}

TEST_F(QuestsTest, AStripOpensTheListThatHoldsItsSubject) {
    const std::tuple<EQuestType, std::string, std::string> cases[] = {
        {EQuestType::UnlockPiggyDStatue, "BuildObjectSliderScreen", "Row_Statue_PiggyD"},
        {EQuestType::UnlockQuellithLegendPack, "ItemUnlockSliderScreen", "Row_LegendaryCardPack"},
        {EQuestType::GhostCardCollected, "OpenPackScreen", "Pack_KorvanePack"},
    };
    for (const auto& [quest, screen, row] : cases) {
        TapStripOf(quest);
        // The path includes the screen's name, so a row of the same name in another list does not
        // count.
        EXPECT_TRUE(ShowsNode(screen + "/" + row)) << row;
        Play("tap " + screen + "/Close\nwait 1");
    }
    // Shop points have no list of their own: the strip points at the ranking tab.
    TapStripOf(EQuestType::EarnGlobalShopPoint);
    EXPECT_TRUE(HasArrow("RankingTab"));
}

TEST_F(QuestsTest, RowsAndStripsFollowTheLanguageAndKeepTheirGoal) {
    int& sold = CPlayerData::m_CumulativeStockSoldList[Ordinal(EItemType::KorvanePack)];
    sold = 1999;
    LeaveOnly({EQuestType::SellGhostPack});
    EXPECT_TRUE(Shows("1,999/2,000"));
    Localization::SetLanguage("de");
    Play("wait 0.1");
    // Translated after the language is set, so it holds the German text. The same string is
    // compared again at the end, when the goal has been reached and must still read 2,000.
    const std::string goal = Translate(Term("quest/SellGhostPack/description"), 2000);
    EXPECT_TRUE(Shows(Translate("TARGET"_t) + " : " + goal));
    // The strip's amounts take the language's separators at the next refresh, also where they have not moved.
    Refresh();
    EXPECT_TRUE(Shows("1.999/2.000"));
    sold = 2000;
    Refresh();
    EXPECT_TRUE(Shows("2.000/2.000"));
    Play("tap QuestStrip0\nwait 2");
    EXPECT_TRUE(Shows(goal));
}

// A refresh reads the levels of all kinds of objects once for the whole list; each row still shows what its own kind
// has reached at that refresh, as the objects are raised, added and taken away between refreshes.
TEST_F(QuestsTest, EveryRowOfAnObjectFollowsItsKindAtEachRefresh) {
    using Kind = EPlacedObjectIndex;
    auto& owned = CPlayerData::m_ShelfLevelDataList;
    // Compares the amount stored in each row with one worked out afresh from the quest's subject.
    // Quests about anything but an object are skipped.
    const auto rowsAgree = [](std::string_view when) {
        int objectRows = 0;
        for (const QuestUI* row : Scene::FindFirst<QuestScreen>()->m_ActiveQuestUIList) {
            const EQuestType quest = row->GetQuestData().questType;
            if (!std::holds_alternative<quest::Object>(SubjectOf(quest))) continue;
            ++objectRows;
            EXPECT_EQ(row->GetCurrentAmount(), ProgressOf(SubjectOf(quest))) << EnumName(quest) << " " << when;
        }
        // Without a lower bound, the loop would also pass if it had found no object rows at all.
        EXPECT_GE(objectRows, 19);
    };
    for (const QuestData& quest : GameContent::Get().stock.m_QuestDataList) Level(quest.questType) = 0;
    const auto row = [](EQuestType quest) {
        return Scene::FindFirst<QuestScreen>()->m_ActiveQuestUIList.at(Ordinal(quest))->GetCurrentAmount();
    };

    owned.push_back({.objectIndex = Ordinal(Kind::SmallTable), .level = 4});
    owned.push_back({.objectIndex = Ordinal(Kind::Statue_PiggyB), .level = 1});
    Refresh();
    rowsAgree("at first");
    // The prepared shop may own a table already, so the expected level is the higher of its own
    // and the 4 added here.
    EXPECT_EQ(row(EQuestType::UpgradeSmallTable),
              std::max(4, InventoryBase::GetShelfHighestLevelReached(Kind::SmallTable)));
    EXPECT_EQ(row(EQuestType::UnlockPiggyBStatue), 1);

    // The 9 is added before the 2, so a row that took the last entry instead of the highest would
    // show 2.
    owned.push_back({.objectIndex = Ordinal(Kind::SmallTable), .level = 9});
    owned.push_back({.objectIndex = Ordinal(Kind::SmallTable), .level = 2});
    // A statue at level 2 still counts as 1, because the quest asks whether it is owned. Taking
    // the other statue away brings its row back to 0.
    owned.push_back({.objectIndex = Ordinal(Kind::Statue_PiggyC), .level = 2});
    std::erase_if(owned, [](const ShelfLevelData& entry) { return entry.objectIndex == Ordinal(Kind::Statue_PiggyB); });
    Refresh();
    rowsAgree("after a change");
    EXPECT_EQ(row(EQuestType::UpgradeSmallTable), 9);
    EXPECT_EQ(row(EQuestType::UnlockPiggyBStatue), 0);
    EXPECT_EQ(row(EQuestType::UnlockPiggyCStatue), 1);
}

TEST_F(QuestsTest, AStripLeadsToALockedVehicle) {
    // The van cannot be upgraded while it is locked, so this strip selects nothing. The unlock
    // quest does select it and points at its button.
    TapStripOf(EQuestType::UpgradeVan);
    EXPECT_FALSE(RestockerObjectManager::GetCurrentSelectedRestockerObject());
    TapStripOf(EQuestType::UnlockVehicleVan);
    const RestockerObject* van = RestockerObjectManager::GetCurrentSelectedRestockerObject();
    ASSERT_TRUE(van);
    EXPECT_EQ(van->m_Type, ERestockerType::Van);
    EXPECT_TRUE(HasArrow("VehicleUnlockButton"));
}

TEST_F(QuestsTest, TheAchievementsListHoldsWhatWasEarnedBeforeSigningIn) {
    GameServiceManager::SignOut(false);
    Play("wait 1");
    // Guards the point of the test: what the list shows below cannot come from a signed-in
    // account.
    ASSERT_FALSE(GameServiceManager::IsAuthenticated());
    Level(EQuestType::CustomerVisit) = 2;
    Play("tap QuestsTab\nwait 1\ntap AchievementsButton\nwait 2");
    // A quest level of 2 stands for two achievements earned, the second being "Open Doors II".
    EXPECT_TRUE(Shows("2/113"));
    EXPECT_TRUE(Shows("Open Doors II"));
    Play("back\nwait 1");
    EXPECT_FALSE(Shows("2/113"));
    // The back key closes the list and goes no further; the quests page stays in front.
    EXPECT_EQ(PageInFront(), MenuPage::Quests);
}

TEST_F(RewardsTest, TheDailyRewardPaysOnceForEachServerDay) {
    Break("ClaimDailyReward");
    Play("tap DailyRewardButton\nwait 0.3\ntap ClaimDaily");
    ExpectGems(200);
    Backend().SetRequestHook({});
    // The failed claim has left the screen open, so the button can be tapped again without going
    // through DailyRewardButton. This time it pays 40.
    Play("tap ClaimDaily");
    ExpectGems(240);

    RebuildShop(*m_Driver);
    // The claim has to survive the rebuild, or the same day could be paid twice.
    EXPECT_FALSE(ShowsNode("DailyRewardButton"));

    // The game learns of a new day when it starts.
    m_Driver->Away(14 * 3600);
    RebuildShop(*m_Driver);
    // Time away can bring up a report of sales, which would cover the button that is tapped next.
    if (ShowsNode("ClaimButton")) Play("tap ClaimButton\nwait 1");
    Play("tap DailyRewardButton\nwait 0.3\ntap DailyRewardScreen/WatchAdButton");
    ExpectGems(280);
    EXPECT_FALSE(ShowsNode("DailyRewardButton"));
}

TEST_F(RewardsTest, OffersGrantTheirOwnGoodsForTheServersPrice) {
    // This offer costs more than the 200 gems at hand, so the pop-up is expected instead of a
    // purchase.
    Play("tap OffersTab\nwait 1\ntap Offer_Gold3/Buy\nwait 0.3");
    EXPECT_TRUE(Shows("Not enough gems"));
    EXPECT_TRUE(ShowsNode("Offer_FoilRarePack/Locked"));
    // The gems must be untouched when the server does not answer the purchase with a value.
    Break("ValidateShopGoldPurchase");
    Play("tap Offer_Gold2/Buy");
    ExpectGems(200);
    Backend().SetRequestHook({});

    const int coins = CPlayerData::m_CoinValue.ToInt();
    // Two taps a tenth of a second apart: together they cost 100 gems and bring 50,000 coins.
    Play("tap Offer_Gold1/Buy\nwait 0.1\ntap Offer_Gold1/Buy\nwait 0.1");
    // The shop sells on meanwhile.
    EXPECT_NEAR(CPlayerData::m_CoinValue.ToInt(), coins + 50000, 1000);
    ExpectGems(100);

    Play("tap Offer_FoilBasicPack/Buy\nwait 1");
    const OpenPackCardScreen& opening = *OpenPackCardScreen::Instance();
    ASSERT_TRUE(opening.IsScreenOpen());
    // A foil pack has to hold at least one foil card, whatever else is rolled.
    EXPECT_TRUE(std::ranges::any_of(opening.RolledCards(), &CardData::isFoil));
    Play("tap SkipAllButton\nwait 6\ntap DoubleFameButton");
    // The pack takes the last 100 gems, and closing the opening screen must lead back to the
    // offers, not to the shop.
    ExpectGems(0);
    EXPECT_EQ(PageInFront(), MenuPage::Offers);
}

TEST_F(RewardsTest, ThePackListLeadsToTheFoilOffers) {
    Play("tap CardsTab\nwait 1\ntap PackListButton\nwait 0.5\ntap FoilPacksButton\nwait 2");
    EXPECT_EQ(PageInFront(), MenuPage::Offers);
    // Turning to the page is not enough; the arrow has to mark the offer itself.
    EXPECT_TRUE(HasArrow("Offer_FoilBasicPack"));
}

}  // namespace
}  // namespace mg
