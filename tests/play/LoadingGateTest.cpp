// The backend fails the reads behind the loading gate, a few times in a row or for long, and then answers again.

#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/CSaveLoad.h"
#include "core/player/GameInstance.h"
#include "core/player/SaveFormat.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "harness/PreparedShop.h"
#include "harness/SharedBackend.h"
#include "online/backend/BackendLogin.h"
#include "online/backend/Credentials.h"
#include "server_rig/Client.h"

namespace mg {
namespace {

using server::Fault;

// In seconds. The tests expect the gathered energy time to grow by the same number, one for each
// second away.
constexpr double kAway = 5000;

// The tests share one course: an earlier session leaves a local save and a cloud copy, faults are
// set, the game boots and plays on, and the quitting save is compared with the cloud. Results that
// live in the running game are copied into members, because the game is gone by the time they are
// checked.
class LoadingGateTest : public PlayTest {
protected:
    LoadingGateTest() {
        m_Options.game.serverUrl = m_Backend->Url();
        Configure(kSkipTutorial);
        // Failed reads are logged.
        m_ErrorsExpected = true;
    }

    // Earlier sessions of this installation have earned `fame` and put the save in the cloud, and then the player
    // stayed away.
    void PlayEarlierSession(int fame = 0) {
        const std::string arguments = "--server " + m_Backend->Url();
        // The command needs the account's id, which exists only after a first launch. The launch
        // below then plays with the fame.
        if (fame > 0) {
            const auto first = Launch("ready\naway 1\nstate", arguments);
            ASSERT_EQ(first.status, 0) << first.log;
            m_Backend->Operate(
                {"command", first.answers.at(0)["m_LastLoginBackendID"], fmt::format("AddFame_{}", fame)});
        }
        // Just over five minutes, after which quitting also sends the save to the cloud.
        const auto run = Launch(kEnterShop + "wait 301\nstate", arguments);
        ASSERT_EQ(run.status, 0) << run.log;
        m_EnergyBefore = run.answers.at(0)["m_EnergyTimeGathered"];
        m_SaveIndexBefore = run.answers.at(0)["m_SaveIndex"];
        // The server's clock moves first and the game's is set to it, so both agree on how long
        // the player was away.
        m_Backend.Advance(kAway);
        m_Options.clock = m_Backend.Now();
    }

    // Plays on until the shop is open and a save is due, then quits as a player does.
    void PlayOnAndQuit() {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(m_Driver->RunUntil([] { return BackendLogin::m_FinishedAllDataLoading; }, 1500));
        m_Driver->Wait(301);
        // These have to be read before the reset, which ends the game and writes its last save.
        m_CustomId = CustomLoginID();
        m_SceneLoads = Scene::LoadCount();
        m_Energy = CPlayerData::m_EnergyTimeGathered;
        m_Driver.reset();
        // Faults still in force would otherwise also hit the download in CloudCopy.
        m_Backend->SetRequestHook({});
    }

    // A missing file reads as an empty string, and so does a failed download below. Two empty
    // strings would compare equal, so the tests first make sure that the local save decodes.
    std::string MainSave() const { return Files::Read(m_Folder / CSaveLoad::m_FileName).value_or(""); }
    std::string CloudCopy() {
        // Logs in as the player with the id noted by PlayOnAndQuit, which must have run before.
        server::Client player(m_Backend->Port(), m_CustomId);
        return player.Download().value_or("");
    }

    SharedBackend m_Backend;
    double m_EnergyBefore = 0;
    int m_SaveIndexBefore = 0;
    std::string m_CustomId;
    int m_SceneLoads = 0;
    double m_Energy = 0;
};

// A cloud copy that still does not read as a save after this many downloads is replaced by the local save.
constexpr int kUnreadableDownloads = 5;

// One backend call that fails in the same way so many times in a row, and is then answered.
struct Failure {
    const char* call;
    Fault fault;
    int times;
};

std::string NameOf(Fault fault) {
    switch (fault) {
        case Fault::Error: return "Error";
        case Fault::Drop: return "Drop";
        case Fault::Timeout: return "Timeout";
        case Fault::Garbage: return "Garbage";
        // Test names must differ, so a fault added to EveryFailure needs a case of its own here.
        default: return "Other";
    }
}

struct FailingReadTest : LoadingGateTest, testing::WithParamInterface<Failure> {};

TEST_P(FailingReadTest, TheSessionStillEndsSavedAndPaidOnce) {
    const Failure& failure = GetParam();
    PlayEarlierSession();
    m_Backend.Fail(failure.call, failure.fault, failure.times);
    Boot();
    PlayOnAndQuit();

    const bool isUnreadable = std::string_view(failure.call) == "DownloadFile" && failure.fault == Fault::Garbage;
    // Shows that the faults were really met and the call was made again. Twenty failures need at
    // least 21 requests. For an unreadable download the game stops asking after five, so min(20,
    // 4) asks for more than 4; with three failures the bound stays at 3.
    EXPECT_GT(m_Backend.Requests(), isUnreadable ? std::min(failure.times, kUnreadableDownloads - 1) : failure.times);
    const auto saved = DecodeSave(MainSave());
    ASSERT_TRUE(saved.has_value());
    EXPECT_GT(saved->m_SaveIndex, m_SaveIndexBefore);
    EXPECT_TRUE(CloudCopy() == MainSave()) << "the cloud copy is not the last save";
    EXPECT_LE(m_SceneLoads, 2);
    // The absence is paid exactly once: paid again after a retry it would add 10,000 instead of
    // 5,000.
    EXPECT_EQ(m_Energy, m_EnergyBefore + kAway);
}

// Eight calls, four faults and three lengths make 96 cases. The lengths 1 and 3 stay below the
// five unreadable downloads at which the game gives up, and 20 goes far beyond.
std::vector<Failure> EveryFailure() {
    std::vector<Failure> failures;
    for (const char* call : {"LoginWithCustomId", "GetGameStartTimestamp", "ListFiles", "DownloadFile",
                             "GetReadOnlyData", "GetServerTimeNow", "GetGameVersion", "GetPlayerLeaderboardStat"}) {
        for (const Fault fault : {Fault::Error, Fault::Timeout, Fault::Drop, Fault::Garbage}) {
            for (const int times : {1, 3, 20}) failures.push_back({call, fault, times});
        }
    }
    return failures;
}

INSTANTIATE_TEST_SUITE_P(, FailingReadTest, testing::ValuesIn(EveryFailure()), [](const auto& info) {
    return fmt::format("{}_{}_{}", info.param.call, NameOf(info.param.fault), info.param.times);
});

struct UnreadableCopy {
    const char* name;
    bool hasLocalSave;
    const char* command;
};
// GoogleTest finds this by the type of its argument and prints the name on a failure, not the raw
// bytes of the struct.
void PrintTo(const UnreadableCopy& copy, std::ostream* out) { *out << copy.name; }

struct UnreadableCloudCopyTest : LoadingGateTest, testing::WithParamInterface<UnreadableCopy> {};

TEST_P(UnreadableCloudCopyTest, IsReplacedByTheLocalSaveAndKeptAside) {
    const UnreadableCopy& copy = GetParam();
    PlayEarlierSession(250);
    // Kept in memory because the files may be removed next, and the account id and fame are still
    // needed.
    const std::string before = MainSave();
    if (!copy.hasLocalSave) {
        // All three have to go, or the game could recover its progress from one that remains.
        for (const auto name : {CSaveLoad::m_FileName, CSaveLoad::m_BackupFileName, CSaveLoad::m_CloudFileName}) {
            std::filesystem::remove(m_Folder / name);
        }
    }
    if (*copy.command) m_Backend->Operate({"command", DecodeSave(before)->m_LastLoginBackendID, copy.command});
    m_Backend.Break("DownloadFile", Fault::Garbage);
    Boot();
    PlayOnAndQuit();

    const auto saved = DecodeSave(MainSave());
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(DecodeSave(before)->m_FamePoint, 250);
    // With no local save left there is nothing to restore: a new game starts with no fame, but on
    // the same account.
    EXPECT_EQ(saved->m_FamePoint, copy.hasLocalSave ? 250 : 0);
    EXPECT_EQ(saved->m_LastLoginBackendID, DecodeSave(before)->m_LastLoginBackendID);
    // The upload may be a save or two behind the last, as after any session.
    const auto cloud = DecodeSave(CloudCopy());
    ASSERT_TRUE(cloud.has_value()) << "the unreadable copy is still there";
    EXPECT_EQ(cloud->m_FamePoint, saved->m_FamePoint);
    EXPECT_EQ(cloud->m_LastLoginBackendID, saved->m_LastLoginBackendID);
    const auto kept = Files::Read(m_Folder / CSaveLoad::m_DamagedCloudFileName);
    ASSERT_TRUE(kept.has_value());
    // What was set aside is the unreadable download itself, neither an empty file nor a good save.
    EXPECT_FALSE(DecodeSave(*kept).has_value());
    EXPECT_FALSE(kept->empty());
}

INSTANTIATE_TEST_SUITE_P(
    , UnreadableCloudCopyTest,
    testing::Values(UnreadableCopy{"OwnLocalSave", true, ""}, UnreadableCopy{"NoLocalSave", false, ""},
                    UnreadableCopy{"OrderToOverwriteTheLocalSave", true, "ForceOverwriteLocalSave"},
                    UnreadableCopy{"OrderToLoadTheCloudCopy", true, "ForceCloudLoad"}),
    [](const auto& info) { return std::string(info.param.name); });

// The faults meet the downloads one after another, and later downloads are answered. The flag
// tells whether the local save is expected to replace the cloud copy.
struct Undownloadable {
    const char* name;
    std::vector<Fault> downloads;
    bool givesWay;
};
void PrintTo(const Undownloadable& copy, std::ostream* out) { *out << copy.name; }

struct UndownloadableCloudCopyTest : LoadingGateTest, testing::WithParamInterface<Undownloadable> {};

// The cloud copy is newer than the local save, and its downloads fail in a row before they are answered.
TEST_P(UndownloadableCloudCopyTest, GivesWayOnlyToAServerThatKeepsAnsweringAboutIt) {
    const Undownloadable& copy = GetParam();
    PlayEarlierSession(250);
    const std::string older = MainSave();
    // Five more fame in a later session bring the cloud copy to 255. Putting the older file back
    // then leaves 250 on the disk, so the fame at the end tells which of the two won.
    m_Backend->Operate({"command", DecodeSave(older)->m_LastLoginBackendID, "AddFame_5"});
    const auto later = Launch(kEnterShop + "wait 301\nstate", "--server " + m_Backend->Url());
    ASSERT_EQ(later.status, 0) << later.log;
    // Played for five minutes, so the save on quitting went to the cloud.
    ASSERT_EQ(later.answers.at(0)["m_FamePoint"], 255);
    ASSERT_TRUE(Files::Replace(m_Folder / CSaveLoad::m_FileName, older));

    m_Backend.FailInTurn("DownloadFile", copy.downloads);
    Boot();
    PlayOnAndQuit();

    const auto saved = DecodeSave(MainSave());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->m_FamePoint, copy.givesWay ? 250 : 255);
    EXPECT_TRUE(CloudCopy() == MainSave()) << "the cloud copy is not the last save";
    // A refusal delivers no bytes, so there is something to set aside only if a download arrived
    // unreadable and the copy was given up.
    const bool hadUnreadableBytes = std::ranges::count(copy.downloads, Fault::Garbage) > 0;
    EXPECT_EQ(std::filesystem::exists(m_Folder / CSaveLoad::m_DamagedCloudFileName),
              copy.givesWay && hadUnreadableBytes);
}

// Spells out runs of faults: two refusals and three garbage answers become a list of five.
std::vector<Fault> InTurn(std::initializer_list<std::pair<Fault, int>> runs) {
    std::vector<Fault> faults;
    for (const auto& [fault, times] : runs) faults.insert(faults.end(), times, fault);
    return faults;
}

// Five answers in a row that yield no copy, refused or unreadable, make it give way; four do not.
// Four refusals, a lost answer and four more are eight refusals but never five in a row, so the
// count must start again after the loss. Throttling, server errors and timeouts do not count
// towards the five, however many there are.
INSTANTIATE_TEST_SUITE_P(
    , UndownloadableCloudCopyTest,
    testing::Values(Undownloadable{"RefusedFiveTimes", InTurn({{Fault::Refused, 5}}), true},
                    Undownloadable{"RefusedFourTimes", InTurn({{Fault::Refused, 4}}), false},
                    Undownloadable{"RefusedOrUnreadable", InTurn({{Fault::Refused, 2}, {Fault::Garbage, 3}}), true},
                    Undownloadable{"RefusedAroundALostAnswer",
                                   InTurn({{Fault::Refused, 4}, {Fault::Drop, 1}, {Fault::Refused, 4}}), false},
                    Undownloadable{"ServerUnavailable", InTurn({{Fault::Error, 8}}), false},
                    Undownloadable{"Throttled", InTurn({{Fault::Refused, 4}, {Fault::Throttled, 8}}), false},
                    Undownloadable{"RefusedAroundABrokenGateway",
                                   InTurn({{Fault::Refused, 4}, {Fault::BadGateway, 1}, {Fault::Refused, 4}}), false},
                    Undownloadable{"GatewayTimingOut", InTurn({{Fault::GatewayTimeout, 8}}), false},
                    Undownloadable{"NoAnswer", InTurn({{Fault::Timeout, 8}}), false}),
    [](const auto& info) { return std::string(info.param.name); });

using TimeAwayTest = LoadingGateTest;

TEST_F(TimeAwayTest, IsPaidOnceThoughTheGameRestartsAndTheServerKeepsItsOldMark) {
    PlayEarlierSession();
    // The server cannot move its mark, so every start measures the same absence again. Without a
    // guard in the game, the start and two restarts would pay 15,000 instead of 5,000.
    m_Backend.Break("SetGameStartTimestamp", Fault::Error);
    Start();
    for (int restart = 0; restart < 2; ++restart) {
        CGameManager::RestartGame();
        m_Driver->Ready();
    }
    EXPECT_EQ(CPlayerData::m_EnergyTimeGathered, m_EnergyBefore + kAway);
}

TEST_F(TimeAwayTest, APauseWhileTheShopLoadsIsPaidBesideTheAbsenceBeforeIt) {
    constexpr double kPause = 120;
    PlayEarlierSession();
    // The server has measured the absence, but the shop stays behind the loading screen a little longer.
    m_Backend.Fail("ListFiles", Fault::Error, 3);
    Boot();
    // The listing follows the server's measure of the time away.
    ASSERT_TRUE(m_Driver->RunUntil([this] { return m_Backend.Requests() > 0; }));
    // The pause must begin behind the loading screen, or the test would only cover an ordinary
    // pause in an open shop.
    ASSERT_FALSE(GameInstance::m_HasFinishHideLoadingScreen);
    m_Driver->Away(kPause);
    m_Driver->Ready();
    // 5,000 and 120 seconds: neither may replace the other, and neither may count twice.
    EXPECT_EQ(CPlayerData::m_EnergyTimeGathered, m_EnergyBefore + kAway + kPause);
}

struct Outage {
    float seconds;
    PlatformKind platform;
};

struct BackendAwayAtLaunchTest : LoadingGateTest, testing::WithParamInterface<Outage> {};

TEST_P(BackendAwayAtLaunchTest, TheNewPlayerGetsAnAccountAndAShop) {
    const Outage& outage = GetParam();
    // Replaces the fixture's settings, so that this player goes through the tutorial.
    Configure(nlohmann::json::object());
    m_Options.game.platform = outage.platform;
    // Every request is lost, whichever call it is, until the hook is cleared below.
    m_Backend->SetRequestHook([](std::string_view) { return Fault::Drop; });
    Boot();
    m_Driver->Wait(outage.seconds);
    EXPECT_TRUE(BackendLogin::m_PlayerBackendID.empty());
    // Both sides may be false, as when the game is still loading after a short outage. Only a
    // difference between them fails.
    EXPECT_EQ(ShowsNode("UnsavedNote"), GameInstance::m_HasFinishHideLoadingScreen) << "over the shop, never before";
    m_Backend->SetRequestHook({});

    ASSERT_TRUE(m_Driver->RunUntil([] { return BackendLogin::m_FinishedAllDataLoading; }, 120));
    m_Driver->Ready();
    EXPECT_FALSE(ShowsNode("UnsavedNote"));
    const std::string account = BackendLogin::m_PlayerBackendID;
    EXPECT_FALSE(account.empty());
    Play("play tutorial");
    EXPECT_TRUE(CPlayerData::m_HasFinishedTutorial);
    EXPECT_LE(Scene::LoadCount(), 4) << "two restarts for the lost connection, and one into the new game";
    // Quits and saves before a separate process opens the same installation.
    m_Driver.reset();

    // The platform has to be the same as before, so that the new process signs in the same way and
    // finds the account.
    const auto next = Launch("ready\nstate", fmt::format("--server {} --platform {}", m_Backend->Url(),
                                                         outage.platform == PlatformKind::Other     ? "other"
                                                         : outage.platform == PlatformKind::Android ? "android"
                                                                                                    : "iphone"));
    ASSERT_EQ(next.status, 0) << next.log;
    const auto& state = next.answers.at(0);
    EXPECT_EQ(state["m_LastLoginBackendID"], account);
    EXPECT_TRUE(state["m_HasFinishedTutorial"]);
    EXPECT_GE(state["m_PlacedObjectDataList"].size(), 3u) << "the counter and the first shelves";
}

// Back before the game gives up on the connection, and long after.
INSTANTIATE_TEST_SUITE_P(, BackendAwayAtLaunchTest,
                         testing::Values(Outage{10, PlatformKind::Other}, Outage{600, PlatformKind::Other},
                                         Outage{10, PlatformKind::Android}, Outage{600, PlatformKind::Android},
                                         Outage{10, PlatformKind::IPhone}, Outage{600, PlatformKind::IPhone}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the seconds have to be whole numbers.
                             return fmt::format("{}_{}s", EnumName(info.param.platform), info.param.seconds);
                         });

}  // namespace
}  // namespace mg
