// The backend stops in the middle of play, and later starts again on the same database and port.

#include "core/player/CSaveLoad.h"
#include "core/player/GameInstance.h"
#include "engine/storage/Paths.h"
#include "online/backend/BackendLogin.h"
#include "server/Server.h"
#include "shop/placement/FloorTest.h"

namespace mg {
namespace {

using testing::HasSubstr;

class OutageTest : public FloorTest {
protected:
    static constexpr int kGems = 200;

    OutageTest() {
        StartBackend();
        m_Port = m_Backend->Port();
        m_Options.game.serverUrl = m_Backend->Url();
        // Uploads that fail are logged.
        m_ErrorsExpected = true;
        Open([this] {
            GameInstance::m_CanSpawnCustomer = false;
            m_Backend->Operate({"balance", BackendLogin::m_PlayerBackendID, std::to_string(kGems)});
        });
    }

    void StartBackend() {
        m_Backend.emplace(
            server::ServerOptions{.database = m_BackendFolder / "backend.db",
                                  .port = m_Port,
                                  .contentFolder = Paths::Content(),
                                  .artFolder = Paths::Art(),
                                  .clock = [] { return std::chrono::floor<std::chrono::seconds>(Time::UtcNow()); }});
    }

    void PressGemFinish() {
        Play("recover");
        if (!Object(kShelf).m_IsShelfUpgrading) Object(kShelf).StartShelfUpgrade();
        Manager().ForceSelectPlacedObject(&Object(kShelf));
        Play("wait 0.4\ntap FinishButton\ntap InstantGemUpgradeScreen/Confirm");
    }

    void ExpectGems(int gems) {
        EXPECT_EQ(CPlayerData::m_GemAmount, gems);
        EXPECT_THAT(m_Backend->Operate({"players"}), HasSubstr(fmt::format(" {} gems", gems)));
    }

    TempFolder m_BackendFolder;
    int m_Port = 0;
    std::optional<server::Server> m_Backend;
};

// The server took the gems before the connection broke, so the finish is asked again until its answer comes.
TEST_F(OutageTest, ASpendThatGetsNoAnswerIsAskedAgainAndCarriedOutOnce) {
    std::atomic<int> spends = 0;
    m_Backend->SetRequestHook([&](std::string_view call) {
        return call == "ValidateGemPurchase" && ++spends == 1 ? server::Fault::DropAfterCommit : server::Fault::None;
    });
    PressGemFinish();
    EXPECT_EQ(Object(kShelf).m_Level, 1);
    EXPECT_EQ(CPlayerData::m_GemAmount, kGems);
    Play("wait 8");
    EXPECT_EQ(spends, 2);
    EXPECT_EQ(Object(kShelf).m_Level, 2);
    EXPECT_LT(CPlayerData::m_GemAmount, kGems);
    ExpectGems(CPlayerData::m_GemAmount);
    Play("wait 30");
    EXPECT_EQ(spends, 2);
}

// The balance changed on the server, by a spend elsewhere or by the operator, and this game has not heard of it.
TEST_F(OutageTest, ARefusedSpendShowsTheServersBalance) {
    m_Backend->Operate({"balance", BackendLogin::m_PlayerBackendID, "0"});
    PressGemFinish();
    Play("wait 1");
    EXPECT_EQ(Object(kShelf).m_Level, 1);
    ExpectGems(0);
    EXPECT_FALSE(Shows(std::to_string(kGems)));
}

struct OutageLengthTest : OutageTest, testing::WithParamInterface<float> {};

TEST_P(OutageLengthTest, LosesNothingAndChargesOnlyForWhatWasGiven) {
    // The cloud copy is from before the shelf was moved.
    Play("wait 301\naway 1");
    Tap(kShelfCell);
    DragPreviewTo(kFreeCell);
    Play("recover");
    ASSERT_EQ(SavedCell(kShelf), kFreeCell);

    m_Backend.reset();
    Play("away 1");
    PressGemFinish();
    EXPECT_EQ(Object(kShelf).m_Level, 1);
    EXPECT_EQ(CPlayerData::m_GemAmount, kGems);
    const bool endsDuringOutage = GetParam() >= Object(kShelf).GetUpgradeTimeLeft();
    m_Driver->Wait(GetParam());
    StartBackend();
    // The finish that could not be asked for during the outage is asked for once the backend is back, unless the
    // upgrade has ended by itself in the meantime: then it costs nothing.
    Play("wait 15\nrecover");
    EXPECT_EQ(Object(kShelf).m_Level, 2);
    if (endsDuringOutage) {
        EXPECT_EQ(CPlayerData::m_GemAmount, kGems);
    } else {
        EXPECT_LT(CPlayerData::m_GemAmount, kGems);
    }
    ExpectGems(CPlayerData::m_GemAmount);
    EXPECT_EQ(SavedCell(kShelf), kFreeCell);

    const int level = Object(kShelf).m_Level;
    const int gems = CPlayerData::m_GemAmount;
    PressGemFinish();
    EXPECT_EQ(Object(kShelf).m_Level, level + 1);
    EXPECT_LT(CPlayerData::m_GemAmount, gems);
    ExpectGems(CPlayerData::m_GemAmount);

    // Saving works again, on disk and in the cloud.
    const int lastSave = CPlayerData::m_SaveIndex;
    Play("wait 301\naway 1\nwait 1");
    ASSERT_TRUE(CSaveLoad::Load());
    EXPECT_EQ(CSaveLoad::m_SavedGame.m_ShelfInventoryDataList[kShelf].level, level + 1);
    EXPECT_GT(CSaveLoad::m_SavedGameBackup.m_SaveIndex, lastSave);
}

// Back before the game restarts, while it loads, and after it has given up.
INSTANTIATE_TEST_SUITE_P(, OutageLengthTest, testing::Values(1, 10, 120));

}  // namespace
}  // namespace mg
