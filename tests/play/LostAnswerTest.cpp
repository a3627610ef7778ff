// A spend or a reward whose answer is lost after the server has carried it out, whose screen is gone before the answer
// comes, or whose game is ended in between: its effect arrives once and its gems move once, also after a relaunch.

#include <fstream>

#include "cards/packs/OpenPackCardScreen.h"
#include "core/content/GameContent.h"
#include "core/content/InventoryBase.h"
#include "core/content/ShelfData.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/FlowEvents.h"
#include "core/player/CSaveLoad.h"
#include "core/player/GameInstance.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/ui/UIButton.h"
#include "harness/SharedBackend.h"
#include "online/backend/BackendLogin.h"
#include "online/backend/CallJournal.h"
#include "online/backend/RetryPause.h"
#include "screens/boosts/WatchAdScreen.h"
#include "screens/menu/RateScreen.h"
#include "screens/offers/DailyRewardScreen.h"
#include "screens/offers/IAPShopUI.h"
#include "screens/offers/Offer.h"
#include "screens/quests/QuestUI.h"
#include "screens/research/ItemUnlockSliderScreen.h"
#include "screens/season/MonthlyLeaderboardRewardScreen.h"
#include "screens/stock/RestockScreen.h"
#include "screens/upgrade/EarlySupportRewardScreen.h"
#include "screens/upgrade/InstantGemUpgradeScreen.h"
#include "server/Server.h"
#include "shop/ShopGameMode.h"
#include "shop/placement/FloorTest.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {
namespace {

using nlohmann::json;
using testing::HasSubstr;

constexpr int kGems = 500;
constexpr double kMonth = 31 * 86'400;

// SavesFail: the answer is dropped, and then no save can be written until the game has ended. The last three, for a
// finish only: the server cannot be reached, from before the press or from just after it has carried the request out,
// until the job has ended by itself; or from before the press until the game has ended, and the next launch comes once
// the job is over.
enum class Loss {
    DroppedAfterCommit,
    UnavailableAfterCommit,
    SceneRestart,
    Killed,
    SavesFail,
    OutageUnsent,
    OutageAfterCommit,
    OutageUntilRelaunch
};

bool IsOutage(Loss loss) {
    return loss == Loss::OutageUnsent || loss == Loss::OutageAfterCommit || loss == Loss::OutageUntilRelaunch;
}

// One kind of spend or reward: how the player gets there, the tap that asks the server, and what it brings.
struct Kind {
    std::string name;
    std::string call;
    // An operator's command for the player, whose id follows the first word.
    std::vector<std::string> operate;
    // Run in the game before the shop is built again from player state, and after.
    std::function<void()> prepare = [] {};
    std::function<void()> open = [] {};
    // Where the object in hand is put, if there is one.
    std::optional<Cell> place;
    // The server's month turns, and the game starts again to see it.
    bool nextMonth = false;
    std::string lead;
    std::string ask;
    // The same as `ask`, pressed without a frame passing, so that nothing has been answered when it returns.
    std::function<void()> press;
    // A count that the effect raises by one: in the running game (none where the gems are the effect), and in the
    // saved state as the drive program prints it (none where the save does not hold the effect).
    std::function<int()> live;
    std::function<int(const json& state)> saved;
    // What it does to the balance, worked out before it is asked for.
    std::function<int()> gems;
    // For a kill, how the game launched afresh gets to where `open` brings this one: a cell of the floor that the
    // player taps first, and the taps that follow. The object in hand is then dragged to `place`, and `lead` and `ask`
    // follow.
    std::optional<Cell> killTap;
    std::string killOpen;
    // For a job with a timer, which ends by itself: the seconds it has left.
    std::function<float()> timeLeft;
};

int OfferPrice(EShopItem item) {
    for (const Offer& offer : LoadOffers()) {
        if (offer.shopItem == item) return offer.gemCost;
    }
    throw std::runtime_error("no such offer");
}

constexpr int kVisitQuest = Ordinal(EQuestType::CustomerVisit);

template <class Screen>
Screen& Press(std::string_view node) {
    return *Scene::Root().FindDescendant(node)->Get<Screen>();
}

template <class Screen>
Screen& Press() {
    return *Scene::FindFirst<Screen>();
}

// A button of the screen, pressed without a frame passing.
template <class Screen>
void Click(std::string_view button) {
    Press<Screen>().GetNode().FindDescendant(button)->template Get<UIButton>()->m_OnClick();
}

int Reward(const std::string& name, const std::string& field) {
    return nlohmann::json::parse(std::ifstream(Paths::Content() / "rewards.json"))[name][field];
}

constexpr int kShelf = 3;
constexpr Cell kFreeFloor{32, 4};
constexpr EItemType kPack = EItemType::BasicCardPack;
PlacedObjectDisplay& Shelf() { return *PlaceObjectManager::GetPlacedObject(kShelf); }
// Built by the player, at a price in coins and with a build time, once the main counter has reached level 2.
constexpr EPlacedObjectIndex kBuilt = EPlacedObjectIndex::SmallRack;

// The levels of all placed objects together, which a finished build raises by one.
int LiveLevels() {
    int levels = 0;
    for (const PlacedObjectDisplay* object : PlaceObjectManager::GetPlacedObjectList())
        levels += object ? object->m_Level : 0;
    return levels;
}
int SavedLevels(const json& state) {
    int levels = 0;
    for (const json& object : state["m_ShelfInventoryDataList"]) levels += object["level"].get<int>();
    return levels;
}
RestockerObject& Bike() { return *RestockerObjectManager::GetRestocker(0); }

// Counts the coins that come in the amount of the cheapest coin tile; the shop's takings never come in that amount.
class CoinWatch : public Component {
public:
    static int TilesPaidOut() { return Scene::FindFirst<CoinWatch>() ? Scene::FindFirst<CoinWatch>()->m_Count : 0; }

private:
    void OnEnable() override { CEventManager::AddListener(this, &CoinWatch::OnAddCoin); }
    void OnDisable() override { CEventManager::RemoveListeners(this); }
    void OnAddCoin(const CEventPlayer_AddCoin& added) {
        for (const Offer& offer : LoadOffers()) {
            if (offer.shopItem == EShopItem::Gold1 && added.m_CoinValue.ToInt() == offer.coins.ToInt()) ++m_Count;
        }
    }
    int m_Count = 0;
};

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {.name = "CoinTile",
         .call = "ValidateShopGoldPurchase",
         .lead = "tap OffersTab\nwait 1",
         .ask = "tap Offer_Gold1/Buy",
         .press = [] { Press<IAPShopUI>("Offer_Gold1").OnPressButton(); },
         .live = [] { return CoinWatch::TilesPaidOut(); },
         .gems = [] { return -OfferPrice(EShopItem::Gold1); }},
        {.name = "PackTile",
         .call = "ValidateShopPackPurchase",
         .lead = "tap OffersTab\nwait 1",
         .ask = "tap Offer_FoilBasicPack/Buy",
         .press = [] { Press<IAPShopUI>("Offer_FoilBasicPack").OnPressButton(); },
         .live = [] { return int{OpenPackCardScreen::Instance()->IsScreenOpen()}; },
         .gems = [] { return -OfferPrice(EShopItem::FoilBasicPack); }},
        {.name = "Quest",
         .call = "ValidateQuestCompleted2",
         .prepare = [] { CPlayerData::m_TotalCustomerCount = 100; },
         .lead = "tap QuestsTab\nwait 2",
         .ask = "tap Row_CustomerVisit/ClaimQuest",
         .press = [] { Press<QuestUI>("Row_CustomerVisit").OnPressClaim(); },
         .live = [] { return CPlayerData::m_QuestLevelList[kVisitQuest]; },
         .saved = [](const json& state) { return state["m_QuestLevelList"][kVisitQuest].get<int>(); },
         .gems = [] { return GameContent::Get().stock.m_QuestDataList[kVisitQuest].gemRewardAmount[0]; }},
        {.name = "DailyReward",
         .call = "ClaimDailyReward",
         .lead = "tap DailyRewardButton\nwait 0.3",
         .ask = "tap ClaimDaily",
         .press = [] { Press<DailyRewardScreen>().OnPressClaimReward(); },
         .live = [] { return int{!BackendLogin::m_CanClaimDailyReward}; },
         .gems = [] { return Reward("daily", "gemsWithAd"); }},
        {.name = "GemAd",
         .call = "FinishWatchGemAd",
         .lead = "until GemBoost 400",
         .ask = "tap GemBoost\nwait 1",
         .press = [] { Press<WatchAdScreen>().OpenGemBoostScreen(); },
         .gems = [] { return Reward("gemGift", "gems"); }},
        {.name = "UpgradeFinish",
         .call = "ValidateGemPurchase",
         .open =
             [] {
                 Shelf().StartShelfUpgrade();
                 PlaceObjectManager::Instance()->ForceSelectPlacedObject(&Shelf());
             },
         .lead = "wait 0.4\ntap FinishButton",
         .ask = "tap InstantGemUpgradeScreen/Confirm",
         .press = [] { Press<InstantGemUpgradeScreen>().OnPressConfirmUpgrade(); },
         .live = [] { return Shelf().m_Level; },
         .saved = [](const json& state) { return state["m_ShelfInventoryDataList"][kShelf]["level"].get<int>(); },
         .gems = [] { return -Shelf().GetInstantCompleteGemCost(); },
         .killTap = Cell{31, 2},
         .timeLeft = [] { return Shelf().GetUpgradeTimeLeft(); }},
        {.name = "BuildFinish",
         .call = "ValidateGemPurchase",
         // With the room of that level open already, nothing asks the player to choose it.
         .prepare =
             [] {
                 InventoryBase::UpgradeShelfLevel(1, 0, EPlacedObjectIndex::MainCounter);
                 CPlayerData::m_IsRoomUnlocked.at(1) = true;
                 CPlayerData::m_CoinValue = BigNumberValue::FromFloat(1e6f);
                 CPlayerData::m_FamePoint = 10'000;
             },
         .open = [] { PlaceObjectManager::Instance()->StartPlacingNewBuilding(kBuilt); },
         .place = kFreeFloor,
         .lead = "wait 0.5\ntap PlacementConfirm\nwait 0.4\ntap FinishButton",
         .ask = "tap InstantGemUpgradeScreen/Confirm",
         .press = [] { Press<InstantGemUpgradeScreen>().OnPressConfirmUpgrade(); },
         .live = [] { return LiveLevels(); },
         .saved = SavedLevels,
         // Also before the build has begun.
         .gems =
             [] {
                 return -InventoryBase::GetGemCostBasedOnTime(InventoryBase::GetShelfData(kBuilt)->GetUpgradeTime(0));
             },
         .killOpen = "tap BuildButton\ntap Row_SmallRack\nwait 0.5",
         .timeLeft = [] { return PlaceObjectManager::GetPlacedObjectList().back()->GetUpgradeTimeLeft(); }},
        {.name = "Builder",
         .call = "ValidateGemPurchase",
         .open = [] { PlaceObjectManager::Instance()->StartPlacingNewBuilding(EPlacedObjectIndex::Builder); },
         .place = kFreeFloor,
         .lead = "wait 0.5",
         .ask = "tap PlacementConfirm",
         .press = [] { PlaceObjectManager::Instance()->OnPressConfirmCreateBuilding(); },
         .live = [] { return InventoryBase::GetTotalBuilderCount(); },
         .saved = [](const json& state) { return static_cast<int>(state["m_PlacedObjectDataList"].size()); },
         .gems = [] { return -InventoryBase::GetBuilderGemCost(); },
         .killOpen = "tap BuilderPlusButton\nwait 1\ntap Row_Builder\nwait 0.5"},
        {.name = "GemDecoration",
         .call = "ValidateGemPurchase",
         .open = [] { PlaceObjectManager::Instance()->StartPlacingNewBuilding(EPlacedObjectIndex::Bonsai); },
         .place = kFreeFloor,
         .lead = "wait 0.5",
         .ask = "tap PlacementConfirm",
         .press = [] { PlaceObjectManager::Instance()->OnPressConfirmCreateBuilding(); },
         .live = [] { return static_cast<int>(CPlayerData::m_PlacedObjectDataList.size()); },
         .saved = [](const json& state) { return static_cast<int>(state["m_PlacedObjectDataList"].size()); },
         .gems = [] { return -InventoryBase::GetShelfData(EPlacedObjectIndex::Bonsai)->GetUpgradeGemCost(0); },
         // Far down the list of decorations.
         .killOpen = "tap BuildButton\ntap BuildObjectSliderScreen/Tab2\nwait 0.5\ndrag 270 800 270 150 0.3\n"
                     "drag 270 800 270 150 0.3\ndrag 270 800 270 150 0.3\nwait 1\ntap Row_Bonsai\nwait 0.5"},
        {.name = "Rating",
         .call = "RateGame",
         .open =
             [] {
                 // A player who is doing well is asked once the report of the time away has been put aside.
                 CPlayerData::m_CoinValue = {ENumberNotation::K, 20.1f};
                 CPlayerData::m_HasRatedGame = false;
                 CEventManager::QueueEvent(CEventPlayer_OnCloseOfflineReportScreen());
             },
         .lead = "wait 0.5\ntap RateScreen/Yes",
         .ask = "tap RateScreen/Rate\nwait 1\naway 5",
         .press = [] { Press<RateScreen>().OnPressRate(); },
         .live = [] { return int{CPlayerData::m_HasRatedGame}; },
         .gems = [] { return Reward("rating", "gems"); },
         // Asked as the report of the time away is put aside.
         .killOpen = "away 61\nwait 1\ntap ClaimButton"},
        {.name = "EarlySupporter",
         .call = "ClaimEarlySupporterReward",
         .operate = {"first-login", "2023-11-13T23:59:00Z"},
         .prepare =
             [] {
                 InventoryBase::UpgradeShelfLevel(1 - InventoryBase::GetMainCounterLevel(), 0,
                                                  EPlacedObjectIndex::MainCounter);
                 std::fill(CPlayerData::m_IsRoomUnlocked.begin() + 1, CPlayerData::m_IsRoomUnlocked.end(), false);
                 GameInstance::m_PlayerAge = -1;
                 GameInstance::m_FirstLoginDateTime = {};
             },
         .lead = "away 61\nwait 1\ntap ClaimButton\nwait 0.5",
         .ask = "tap EarlySupportRewardScreen/Claim",
         .press = [] { Press<EarlySupportRewardScreen>().OnPressClaimEarlySupporterReward(); },
         .live = [] { return static_cast<int>(std::ranges::count(CPlayerData::m_ChampionCardCollectedList, -1)); },
         .saved =
             [](const json& state) {
                 const auto cards = state["m_ChampionCardCollectedList"].get<std::vector<int>>();
                 return static_cast<int>(std::ranges::count(cards, -1));
             },
         .gems = [] { return Reward("earlySupporter", "gems"); }},
        {.name = "SeasonReward",
         .call = "ValidateMonthlyReward",
         .prepare = [] { CPlayerData::m_GlobalPointCached = 500; },
         .nextMonth = true,
         .lead = "wait 1",
         .ask = "tap MonthlyLeaderboardRewardScreen/Collect\nwait 1",
         .press = [] { Click<MonthlyLeaderboardRewardScreen>("Collect"); },
         // A ranked place brings its champion card.
         .live = [] { return static_cast<int>(CPlayerData::m_ChampionCardCollectedList.size()); },
         .saved = [](const json& state) { return static_cast<int>(state["m_ChampionCardCollectedList"].size()); },
         // The only player of the season is its first.
         .gems =
             [] {
                 return nlohmann::json::parse(
                            std::ifstream(Paths::Content() / "rewards.json"))["season"]["places"][0]["gems"]
                     .get<int>();
             }},
        {.name = "DeliveryFinish",
         .call = "ValidateGemPurchase",
         .prepare =
             [] {
                 CPlayerData::m_RestockQueueList[0].itemList.clear();
                 InventoryBase::RestockQueueAddItem(0, kPack, 300);
             },
         .open = [] { ShopGameMode::OpenRestockScreen(0); },
         .lead = "wait 0.5\ntap Send",
         .ask = "tap GemFinish",
         .press = [] { Press<RestockScreen>().OnPressUseGemInstantFinish(); },
         .live = [] { return int{!Bike().m_IsRestocking}; },
         .saved = [](const json& state) { return int{state["m_RestockQueueList"][0]["finishRestocking"].get<bool>()}; },
         .gems =
             [] {
                 return -InventoryBase::GetGemCostBasedOnTime(Bike().GetRestockingTime() -
                                                              Bike().GetRestockingTimePassed());
             },
         .killOpen = "tap Vehicle_0\nwait 0.3\ntap RestockButton",
         .timeLeft = [] { return Bike().GetRestockingTime() - Bike().GetRestockingTimePassed(); }},
        {.name = "ResearchFinish",
         .call = "ValidateGemPurchase",
         .prepare =
             [] {
                 CPlayerData::m_UpgradeItemLevelList[Ordinal(kPack)] = 8;
                 CPlayerData::m_FamePoint = 10'000;
                 CPlayerData::m_CoinValue = BigNumberValue::FromFloat(1e7f);
                 InventoryBase::UpgradeShelfLevel(19, 0, EPlacedObjectIndex::MainCounter);
                 std::fill_n(CPlayerData::m_IsRoomUnlocked.begin(), CPlayerData::m_IsRoomUnlocked.size(), true);
             },
         .lead = "tap ResearchButton\ntap Row_BasicCardPack\nwait 0.5\ntap Confirm",
         .ask = "tap GemFinish",
         .press = [] { Press<ItemUnlockSliderScreen>().OnPressUseGemInstantFinish(); },
         .live = [] { return InventoryBase::GetItemLevel(kPack); },
         .saved = [](const json& state) { return state["m_UpgradeItemLevelList"][Ordinal(kPack)].get<int>(); },
         // Also before the research has begun.
         .gems =
             [] {
                 const int passed = CPlayerData::m_IsUpgradingItem ? CPlayerData::m_UpgradeItemTimePassed : 0;
                 const int time = InventoryBase::GetItemData(kPack).GetUpgradeTime(InventoryBase::GetItemLevel(kPack));
                 return -InventoryBase::GetGemCostBasedOnTime(time - passed);
             },
         .timeLeft =
             [] {
                 const int time = InventoryBase::GetItemData(kPack).GetUpgradeTime(InventoryBase::GetItemLevel(kPack));
                 return static_cast<float>(time - CPlayerData::m_UpgradeItemTimePassed);
             }},
    };
    return kinds;
}

class LostAnswerTest : public FloorTest, public testing::WithParamInterface<std::tuple<int, Loss>> {
protected:
    LostAnswerTest() {
        m_Options.game.serverUrl = m_Backend->Url();
        Open([this] {
            GameInstance::m_CanSpawnCustomer = false;
            if (const auto& command = TheKind().operate; !command.empty()) {
                Backend().Operate({command[0], BackendLogin::m_PlayerBackendID, command[1]});
            }
            TheKind().prepare();
        });
        Backend().Operate({"balance", BackendLogin::m_PlayerBackendID, std::to_string(kGems)});
        CPlayerData::m_GemAmount = kGems;
        Node& watch = Scene::Root().AddChild("CoinWatch");
        watch.KeepAcrossScenes();
        watch.Add<CoinWatch>();
        Play("away 1\nwait 1");
        if (TheKind().nextMonth) {
            m_Backend.Advance(kMonth);
            RebuildShop(*m_Driver);
        }
        TheKind().open();
        if (TheKind().place) {
            m_PreviewStart = Manager().GetPreview().GetCurrentCoordinate();
            DragPreviewTo(*TheKind().place);
        }
    }

    static const Kind& TheKind() { return Kinds().at(std::get<0>(GetParam())); }
    static Loss TheLoss() { return std::get<1>(GetParam()); }
    server::Server& Backend() { return *m_Backend.operator->(); }
    // Another run of the game on this data folder and backend, in a process of its own.
    LaunchResult Relaunch(const std::string& script) {
        return Launch(script, fmt::format("--server {} --clock {}", m_Backend->Url(), FormatIsoTime(m_Backend.Now())));
    }
    static int ServerGems(const std::string& players) {
        return std::stoi(players.substr(players.find_first_of("0123456789", 16)));
    }

    // Only the first answer is spoilt; the server counts every request that it carries out or answers again.
    void Ask(server::Fault fault) {
        Backend().SetRequestHook([this, fault](std::string_view call) {
            if (call != TheKind().call) return server::Fault::None;
            return ++m_Asked == 1 ? fault : server::Fault::None;
        });
        Play(TheKind().ask);
    }

    // The game is ended after the server has carried the request out and before any answer has come.
    void ExpectOnceAfterAKill() {
        const Kind& kind = TheKind();
        Play("away 1\nwait 1");
        const json before = Play("state");
        // Worked out while the game that reaches it is still running.
        const int gems = kGems + kind.gems();
        std::string steps;
        if (kind.killTap) steps += fmt::format("tap {} {}\n", PointOf(*kind.killTap).x, PointOf(*kind.killTap).y);
        if (!kind.killOpen.empty()) steps += kind.killOpen + "\n";
        if (kind.place) {
            const Vec2 from = PointOf(m_PreviewStart), to = PointOf(*kind.place);
            steps += fmt::format("drag {} {} {} {} 0.4\n", from.x, from.y, to.x, to.y);
        }
        steps += fmt::format("{}\n{}", kind.lead, kind.ask);
        m_Driver.reset();
        // No answer reaches the game that is ended, however often a screen asks again.
        Backend().SetRequestHook([this](std::string_view call) {
            if (call != TheKind().call) return server::Fault::None;
            ++m_Asked;
            return server::Fault::DropAfterCommit;
        });
        const LaunchResult killed = Relaunch(fmt::format("{}{}\nkill", kEnterShop, steps));
        const int asked = m_Asked;
        ASSERT_GE(asked, 1) << killed.log;
        Backend().SetRequestHook([this](std::string_view call) {
            if (call == TheKind().call) ++m_Asked;
            return server::Fault::None;
        });
        ASSERT_TRUE(std::filesystem::exists(m_Folder / CallJournal::m_FileName));
        ExpectEachRelaunch(before, gems, asked + 1);
    }

    // Two launches in turn find the effect once in their state, where the save holds it, and `gems` both there and on
    // the server, which has been asked `asked` times in all; the journal has ended.
    void ExpectEachRelaunch(const json& before, int gems, int asked) {
        for (int launch = 0; launch < 2; ++launch) {
            const LaunchResult run = Relaunch("ready\nwait 10\naway 1\nwait 1\nstate");
            ASSERT_EQ(run.status, 0) << run.log;
            const json& state = run.answers.at(0);
            if (TheKind().saved) {
                EXPECT_EQ(TheKind().saved(state), TheKind().saved(before) + 1);
            }
            EXPECT_EQ(state["m_Gem"], gems);
            EXPECT_EQ(ServerGems(Backend().Operate({"players"})), gems);
            EXPECT_EQ(m_Asked, asked);
            EXPECT_FALSE(std::filesystem::exists(m_Folder / CallJournal::m_FileName));
        }
    }

    // The effect is applied, but no save holds it: the journal keeps it, and the next launch applies it again.
    void ExpectOnceAfterFailedSaves() {
        const Kind& kind = TheKind();
        Play(kind.lead);
        const json before = Play("state");
        const int effect = kind.live(), gems = kGems + kind.gems();
        {
            // From the moment the request reaches the server; what was saved before it was sent stays.
            m_ErrorsExpected = true;
            std::atomic<bool> isDiskFull = false;
            const Files::FaultInjection fullDisk([&](auto, const std::filesystem::path& file) {
                return isDiskFull && file.filename().string().starts_with(CSaveLoad::m_FileName);
            });
            Backend().SetRequestHook([this, &isDiskFull](std::string_view call) {
                if (call != TheKind().call) return server::Fault::None;
                isDiskFull = true;
                return ++m_Asked == 1 ? server::Fault::DropAfterCommit : server::Fault::None;
            });
            Play(kind.ask);
            Play("wait 8\naway 1\nwait 1");
            ASSERT_EQ(kind.live(), effect + 1);
            EXPECT_EQ(CallJournal::PendingCount(), 1);
            m_Driver.reset();
        }
        ExpectEachRelaunch(before, gems, 2);
    }

    // The finish is asked for while the server cannot be reached, and the job ends by itself before it can be, in this
    // game or before the next launch. Asked again then, it would pay for nothing: it is not, and the balance shown is
    // the server's.
    void ExpectNothingPaidForAnEndedJob() {
        const Kind& kind = TheKind();
        const bool isCommitted = TheLoss() == Loss::OutageAfterCommit;
        // A save that the job's end sends to the cloud cannot be uploaded.
        m_ErrorsExpected = true;
        Play(kind.lead);
        const int effect = kind.live(), gems = kGems + (isCommitted ? kind.gems() : 0);
        m_IsDown = !isCommitted;
        Backend().SetRequestHook([this](std::string_view call) {
            if (call == TheKind().call && m_IsFirst.exchange(false) && !m_IsDown) {
                ++m_Asked;
                m_IsDown = true;
                return server::Fault::DropAfterCommit;
            }
            if (m_IsDown) return server::Fault::Drop;
            if (call == TheKind().call) ++m_Asked;
            return server::Fault::None;
        });
        Play(kind.ask);
        // Asked again in vain while the outage lasts.
        Play("wait 8");
        ASSERT_EQ(CallJournal::PendingCount(), 1);
        if (TheLoss() == Loss::OutageUntilRelaunch) {
            const json before = Play("state");
            const float timeLeft = kind.timeLeft();
            m_Driver.reset();
            m_IsDown = false;
            m_Backend.Advance(timeLeft + 60);
            return ExpectEachRelaunch(before, kGems, 0);
        }
        // With room for the frames' rounding, which a research's second counts by.
        Play(fmt::format("wait {}", kind.timeLeft() * 1.1f + 2));
        ASSERT_EQ(kind.live(), effect + 1);

        m_IsDown = false;
        // A read that failed all through the outage may wait the longest pause before it is sent again.
        Play(fmt::format("away 1\nwait {}\naway 1\nwait 8", RetryPause::kLongestPause + 10));
        EXPECT_EQ(kind.live(), effect + 1);
        EXPECT_EQ(ServerGems(Backend().Operate({"players"})), gems);
        EXPECT_EQ(CPlayerData::m_GemAmount, gems);
        EXPECT_EQ(m_Asked, isCommitted ? 1 : 0);
        EXPECT_EQ(CallJournal::PendingCount(), 0);
    }

    SharedBackend m_Backend;
    std::atomic<int> m_Asked = 0;
    std::atomic<bool> m_IsDown = false, m_IsFirst = true;
    // Where the object in hand first stood.
    Cell m_PreviewStart;
};

TEST_P(LostAnswerTest, TheEffectArrivesOnceAndTheGemsMoveOnce) {
    const Kind& kind = TheKind();
    if (TheLoss() == Loss::Killed) return ExpectOnceAfterAKill();
    if (TheLoss() == Loss::SavesFail) return ExpectOnceAfterFailedSaves();
    if (IsOutage(TheLoss())) return ExpectNothingPaidForAnEndedJob();
    Play(kind.lead);
    const int effect = kind.live ? kind.live() : 0, gems = kGems + kind.gems();

    switch (TheLoss()) {
        case Loss::DroppedAfterCommit: Ask(server::Fault::DropAfterCommit); break;
        case Loss::UnavailableAfterCommit: Ask(server::Fault::ErrorAfterCommit); break;
        case Loss::SceneRestart:
            Backend().SetRequestHook([this](std::string_view call) {
                if (call == TheKind().call) ++m_Asked;
                return server::Fault::None;
            });
            kind.press();
            // A restart whose scene loads at once, so that the screen that asked is gone before the answer comes.
            GameInstance::m_IsGameRestarting = true;
            BackendLogin::RestartGame();
            Scene::LoadNow(EnumName(ELevelName::Start));
            m_Driver->Ready();
            break;
        case Loss::Killed:
        case Loss::SavesFail:
        case Loss::OutageUnsent:
        case Loss::OutageAfterCommit:
        case Loss::OutageUntilRelaunch: return;
    }
    Play("wait 8");
    if (kind.live) {
        EXPECT_EQ(kind.live(), effect + 1);
    }
    EXPECT_EQ(CPlayerData::m_GemAmount, gems);
    EXPECT_EQ(ServerGems(Backend().Operate({"players"})), gems);
    EXPECT_EQ(m_Asked, TheLoss() == Loss::SceneRestart ? 1 : 2);
    Play("wait 10\naway 1\nwait 1");
    EXPECT_EQ(CallJournal::PendingCount(), 0);

    // A relaunch finds it once in the save, and asks for nothing again.
    const json saved = Play("state");
    m_Driver.reset();
    const LaunchResult relaunch = Relaunch("ready\nwait 10\nstate\ncalls");
    ASSERT_EQ(relaunch.status, 0) << relaunch.log;
    const json& state = relaunch.answers.at(0);
    EXPECT_EQ(state["m_Gem"], gems);
    if (kind.saved) {
        EXPECT_EQ(kind.saved(state), kind.saved(saved));
    }
    for (const json& call : relaunch.answers.at(1)) EXPECT_NE(call["name"], kind.call);
}

std::string NameOf(const testing::TestParamInfo<LostAnswerTest::ParamType>& info) {
    constexpr const char* kLosses[] = {"Dropped",   "Unavailable",  "SceneRestart",      "Killed",
                                       "SavesFail", "OutageUnsent", "OutageAfterCommit", "OutageUntilRelaunch"};
    return Kinds().at(std::get<0>(info.param)).name + kLosses[static_cast<int>(std::get<1>(info.param))];
}

// Every kind with every loss; failing saves only where the save holds the effect, an outage only for a job.
std::vector<LostAnswerTest::ParamType> Cases() {
    std::vector<LostAnswerTest::ParamType> cases;
    for (int kind = 0; kind < std::ssize(Kinds()); ++kind) {
        for (const Loss loss :
             {Loss::DroppedAfterCommit, Loss::UnavailableAfterCommit, Loss::SceneRestart, Loss::Killed, Loss::SavesFail,
              Loss::OutageUnsent, Loss::OutageAfterCommit, Loss::OutageUntilRelaunch}) {
            if (loss == Loss::SavesFail && !Kinds()[kind].saved) continue;
            if (IsOutage(loss) && !Kinds()[kind].timeLeft) continue;
            // Failing at the press, the game restarts to log in again until it gives up, and a research outlasts
            // that; the next launch asks for it.
            if (loss == Loss::OutageUnsent && Kinds()[kind].name == "ResearchFinish") continue;
            cases.emplace_back(kind, loss);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, LostAnswerTest, testing::ValuesIn(Cases()), NameOf);

// A journal that cannot be read, or that another account wrote, is put aside whole and nothing in it is asked for.
class JournalFileTest : public PlayTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(JournalFileTest, IsSetAsideUnread) {
    Configure(kSkipTutorial);
    ASSERT_EQ(Launch("ready").status, 0);
    const auto [reason, text] = GetParam();
    const std::filesystem::path file = m_Folder / CallJournal::m_FileName;
    std::ofstream(file) << text;

    const LaunchResult run = Launch("ready\nwait 10\ncalls");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_THAT(run.log, HasSubstr(fmt::format("{} was set aside as {}.set-aside, untrusted, because {}",
                                               "The journal of spends", CallJournal::m_FileName, reason)));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(Files::Read(file.string() + ".set-aside"), text);
    for (const json& call : run.answers.at(0)) EXPECT_NE(call["name"], "ValidateGemPurchase");
}

constexpr const char* kForeignEntry = R"({"player": "0123456789ABCDEF", "nonce": "n", "next": 1, "entries": [
    {"id": "n-1", "call": "ValidateGemPurchase", "path": "/function/ValidateGemPurchase",
     "request": "{\"cost\":1,\"requestId\":\"n-1\"}", "effect": "FinishUpgrade", "args": [0, 3, 1]}]})";
constexpr const char* kMismatchedEntry = R"({"player": "", "nonce": "n", "next": 1, "entries": [
    {"id": "n-1", "call": "ValidateGemPurchase", "path": "/function/ValidateGemPurchase",
     "request": "{\"cost\":1,\"requestId\":\"n-2\"}", "effect": "FinishUpgrade", "args": [0, 3, 1]}]})";

INSTANTIATE_TEST_SUITE_P(, JournalFileTest,
                         testing::Values(std::pair("it belongs to another account", kForeignEntry),
                                         std::pair("an entry does not match its request", kMismatchedEntry),
                                         std::pair("[json.exception.parse_error", "{\"entries\": [truncated")));

}  // namespace
}  // namespace mg
