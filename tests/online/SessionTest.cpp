/*
 * Runs the game against a real test backend and checks what a session keeps through spending,
 * restarts, pauses and changes of sign-in. The fixture enters the server's address into the
 * options, so this has to happen before a test boots the game. Tests then change the server's data
 * or make single calls fail, and restart the game to see what it reads back. Answers to spends
 * gather in the fixture in the order in which they arrive.
 */
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/Engine.h"
#include "harness/SharedBackend.h"
#include "online/backend/BackendLogin.h"
#include "online/backend/SupportCommand.h"
#include "online/backend/UpdatingServerScreen.h"
#include "online/client/AnswerText.h"
#include "online/services/GameServiceManager.h"

namespace mg {
namespace {

using server::Fault;
using testing::ElementsAre;

class SessionTest : public PlayTest {
protected:
    SessionTest() {
        m_Options.game.serverUrl = m_Backend->Url();
        CallJournal::SetEffect(
            "Counted", [this](const PaidOutcome& outcome, const auto&, bool) { m_Applied.push_back(outcome.gems); });
    }

    void Restart() {
        CGameManager::RestartGame();
        m_Driver->Ready();
    }
    // Every answer adds one text: "failed" if the call itself did not succeed, which is looked at
    // first, otherwise the cost or "refused". A missing or doubled answer therefore shows in the
    // length of the list.
    void Spend(int gems) {
        BackendLogin::Server_ValidateGemPurchase(gems, {"Counted", {}}, [this](const auto& answer) {
            m_Answers.push_back(!answer.m_IsSuccess        ? "failed"
                                : answer.m_PurchaseSuccess ? fmt::to_string(answer.m_Cost)
                                                           : "refused");
        });
    }

    SharedBackend m_Backend;
    std::vector<std::string> m_Answers;
    std::vector<int> m_Applied;
};

TEST_F(SessionTest, EverySpendGetsExactlyOneAnswerOfItsOwn) {
    Boot(kSkipTutorial);
    // Spent before the game is ready. The answer must not come inside the call, and turns up later
    // as the first "failed".
    Spend(1);
    EXPECT_TRUE(m_Answers.empty());
    m_Driver->Ready();
    m_Backend->Operate({"gems", BackendLogin::m_PlayerBackendID, "30"});
    Restart();
    EXPECT_EQ(CPlayerData::m_GemAmount, 30);

    // Both spends are under way together. Of 30 gems the first takes 20, and 40 is more than the
    // account ever had.
    Spend(20);
    Spend(40);
    EXPECT_TRUE(UpdatingServerScreen::Instance()->m_IsActive);
    Play("wait 0.1");
    for (const Fault fault : {Fault::Error, Fault::Drop, Fault::Garbage, Fault::NoValue}) {
        m_Backend.Break("ValidateGemPurchase", fault);
        Spend(1);
        Play("wait 0.1");
    }
    // One early failure, the two overlapping spends, then one failure for each of the four faults:
    // seven answers to seven spends.
    EXPECT_THAT(m_Answers, ElementsAre("failed", "20", "refused", "failed", "failed", "failed", "failed"));
    EXPECT_FALSE(UpdatingServerScreen::Instance()->m_IsActive);
}

// The game holds at most 999,999 gems; what the server says beyond that is neither kept nor shown.
TEST_F(SessionTest, AServerBalanceAboveTheLimitIsShownAsItIsKept) {
    Start(kSkipTutorial);
    // The balance is written into the table itself, and the game learns of it through the restart.
    m_Backend.Tamper("UPDATE players SET gems = 1500000 WHERE id = ?", {BackendLogin::m_PlayerBackendID});
    Restart();
    Play("wait 2");
    EXPECT_EQ(CPlayerData::m_GemAmount, 999'999);
    EXPECT_TRUE(Shows("999,999"));
    EXPECT_FALSE(Shows("1,500,000"));
}

TEST_F(SessionTest, SmallSpendsAreFreeDuringTheTutorial) {
    Start(kSkipTutorial);
    CPlayerData::m_HasFinishedTutorial = false;
    // A spend of 4 is answered with a cost of 0, while 5 is already treated as a purchase and
    // refused.
    Spend(4);
    Play("wait 0.1");
    Spend(5);
    Play("wait 0.1");
    EXPECT_THAT(m_Answers, ElementsAre("0", "refused"));
}

TEST_F(SessionTest, OverlappingSendsCountThePointsOnce) {
    Start(kSkipTutorial);
    CPlayerData::m_GlobalPointCached = 120;
    BackendLogin::Server_AddGlobalPoint(120);
    // The second send leaves before the first is answered. Counting both would make 240; the
    // restart reads the total back from the server.
    BackendLogin::Server_AddGlobalPoint(120);
    Play("wait 0.1");
    Restart();
    EXPECT_EQ(CPlayerData::m_GlobalPoint, 120);
    EXPECT_EQ(CPlayerData::m_GlobalPointCached, 0);
}

TEST_F(SessionTest, TheUploadOnLeavingEndsBeforeTheGameSleeps) {
    Start(kSkipTutorial);
    GameInstance::SetIsSaveDataDirtySyncToCloud(true);
    // No frame is played between this call and the check, so the upload has to finish inside the
    // call.
    Engine::SetPaused(true);
    EXPECT_FALSE(GameInstance::m_IsSaveDataDirtySyncToCloud);
}

TEST_F(SessionTest, SupportCommandsOutOfRangeDoNothing) {
    Start(kSkipTutorial);
    // The whole state is compared, so a change anywhere in it fails the test, not only one in
    // coins or cards.
    const auto before = Play("state");
    for (const char* command : {"AddCoin_5", "AddCoin_5_99", "AddCoin_-5_1", "AddCard_1_9999_0_0_0",
                                "AddCard_1_1_6_0_0", "AddCard_-1_1_0_0_0", "AddCardPack_1_999_0", "", "_"}) {
        RunSupportCommand(command);
    }
    m_Driver->Frame();
    EXPECT_EQ(Play("state"), before);

    // The same commands within their ranges do work, which shows that the ones above were refused
    // for their numbers.
    RunSupportCommand("AddCoin_5_2");
    RunSupportCommand("AddCard_3_1_2_1_0");
    m_Driver->Frame();
    EXPECT_EQ(GameInstance::GetBigNumberValueString(CPlayerData::m_CoinValue), "5.0M");
    EXPECT_EQ(
        CPlayerData::GetCardAmount({ECardExpansionType::Quellith, EMonsterType::PiggyA, ECardBorderType::Silver, true}),
        3);
}

TEST_F(SessionTest, TheServersClockSetsTheCountdowns) {
    Start(kSkipTutorial);
    // 50,399 seconds are 13:59:59, so the clock stands just after ten in the morning. 1,346,400
    // seconds are the same 14 hours and 15 whole days more. The tolerance of 10 covers the time
    // that starting takes.
    EXPECT_NEAR(CGameManager::m_TimeTillNextDay, 50'399, 10);
    EXPECT_NEAR(CGameManager::m_TimeTillNextMonth, 1'346'400, 10);
    EXPECT_TRUE(BackendLogin::m_CanClaimDailyReward);
    // A day that February lacks, five fields instead of six, letters, and a negative hour.
    for (const char* text : {"2024:2:30:0:0:0", "2024:1:1:0:0", "a:b:c:d:e:f", "2024:1:1:-1:0:0"}) {
        EXPECT_EQ(GetDateTimeFromString(text), kMinimumDateTime) << text;
    }
}

TEST_F(SessionTest, ALinkedGameServiceLogsInAndSigningOutEndsEvenIfTheUploadFails) {
    m_ErrorsExpected = true;
    m_Options.game.platform = PlatformKind::IPhone;
    Start(kSkipTutorial);
    const std::string id = BackendLogin::m_PlayerBackendID;
    GameServiceManager::LoadExternalAuthenticationCredentials();
    Play("wait 1");
    ASSERT_EQ(GetSignInMethod(), SignInMethod::GameService);
    // The restart has to find its way through the game service to the same account, not to a new
    // one.
    BackendLogin::LogoutAndRestart();
    m_Driver->Ready();
    EXPECT_EQ(BackendLogin::m_PlayerBackendID, id);
    EXPECT_TRUE(BackendLogin::m_SignedInGameService);

    m_Backend.Break("InitiateUpload", Fault::Error);
    GameServiceManager::SignOut(true);
    // The failed upload may delay the sign-out but not hold it up: the restart must begin within
    // 10 seconds.
    EXPECT_TRUE(m_Driver->RunUntil([] { return GameInstance::m_IsGameRestarting; }, 10));
    m_Driver->Ready();
    EXPECT_EQ(GetSignInMethod(), SignInMethod::Device);
}

TEST_F(SessionTest, APauseBetweenLogoutAndLoginLeavesTheShopWithItsAccount) {
    Start(kSkipTutorial);
    Play("away 1\nwait 1");
    // Earned since the last upload.
    CPlayerData::m_FamePoint = 77;
    m_Backend.Break("LoginWithCustomId", Fault::Error);
    GameServiceManager::SignOutAndRestart();
    // With the login failing, the pause falls while no account is signed in. Whatever is saved
    // then must not cost the shop its 77 points.
    Play("wait 3\naway 1");

    m_Backend.Break({}, Fault::None);
    Restart();
    EXPECT_EQ(CPlayerData::m_FamePoint, 77);
}

}  // namespace
}  // namespace mg
