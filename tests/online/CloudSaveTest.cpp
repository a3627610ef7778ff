/*
 * Checks which save a launch ends up with when the one on the device and the one in the cloud
 * differ. The steps are whole launches in processes of their own, so state passes between them
 * only through the install's folder and the shared backend. Fame granted by support commands shows
 * which copy won. The number of scene loads shows how: 1 when an existing local save was kept, 2
 * when the game restarted on a cloud copy. A script of just "ready" leaves the new fame in the
 * local save, while kPlayAndUpload also brings it to the cloud.
 */
#include "core/player/CSaveLoad.h"
#include "harness/SharedBackend.h"

namespace mg {
namespace {

using server::Fault;
using testing::Contains;

// Five minutes of play mark the save for the cloud, so the save on quitting is uploaded.
constexpr const char* kPlayAndUpload = "ready\nwait 301";

class CloudSaveTest : public testing::Test {
protected:
    // The save of the first visit carries the account's id.
    CloudSaveTest() {
        m_Install.Visit();
        m_Id = m_Install.Visit()["m_LastLoginBackendID"];
    }

    // Fame tells the copies apart.
    void Earn(const Install& install, int fame, const std::string& script) {
        // The command waits at the server until the launch below carries it out. Amounts add up:
        // 10 and then 5 leave 15.
        m_Backend->Operate({"command", m_Id, fmt::format("AddFame_{}", fame)});
        install.Launch(script);
    }
    std::filesystem::path SaveOf(const Install& install) { return install.Folder() / CSaveLoad::m_FileName; }
    static void Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    }
    // With the local saves gone, the fame can only come from the cloud. This uses up the install's
    // own save, so a caller that still needs it must put it back.
    int FameInTheCloud() {
        m_Install.DeleteSaves();
        return m_Install.Visit()["m_FamePoint"];
    }

    SharedBackend m_Backend;
    Install m_Install{m_Backend};
    std::string m_Id;
    TempFolder m_Scratch;
};

TEST(FirstLaunchTest, MakesAnAccountAndRestartsOnceOnEveryPlatform) {
    SharedBackend backend;
    std::set<std::string> accounts;
    // "other" appears twice to show that two installs on the same platform get separate accounts
    // too.
    for (const char* platform : {"other", "other", "android", "iphone"}) {
        const Install install(backend, platform);
        const auto first = install.Visit();
        const auto second = install.Visit();
        EXPECT_EQ(first["sceneLoads"], 2) << platform;
        EXPECT_EQ(second["sceneLoads"], 1) << platform;
        EXPECT_EQ(first["errors"].get<int>() + second["errors"].get<int>(), 0) << platform;
        accounts.insert(second["m_LastLoginBackendID"]);
    }
    EXPECT_EQ(accounts.size(), 4u);
}

TEST(FirstLaunchTest, FallsBackToTheDeviceWhenTheGameServiceIsNoHelp) {
    SharedBackend backend;
    for (const char* missing : {"deviceHasGameService", "deviceGivesCredentials"}) {
        const Install install(backend, "android", {{missing, false}});
        // The limit on frames catches a launch that does reach the shop, but only after waiting a
        // long time for the game service.
        EXPECT_LT(install.Visit()["frames"], 600) << missing;
        EXPECT_NE(install.Visit()["m_LastLoginBackendID"], "") << missing;
    }
}

TEST_F(CloudSaveTest, DeletedSavesComeBackAndTimeAwayIsPaidOnce) {
    Earn(m_Install, 250, kPlayAndUpload);
    m_Install.DeleteSaves();
    m_Backend.Advance(5000);
    const auto restored = m_Install.Visit();
    EXPECT_EQ(restored["m_FamePoint"], 250);
    EXPECT_EQ(restored["sceneLoads"], 2);
    // The restart on the cloud copy loads the scene a second time; time paid on both loads would
    // show as more than 5000.
    EXPECT_EQ(restored["m_EnergyTimeGathered"], 5000);
}

TEST_F(CloudSaveTest, TheNewerCopyWins) {
    Earn(m_Install, 10, kPlayAndUpload);
    Copy(SaveOf(m_Install), m_Scratch / "old");
    Earn(m_Install, 5, "ready");
    EXPECT_EQ(m_Install.Visit()["sceneLoads"], 1) << "the local save is newer, and is uploaded";

    // The local save is back at 10 while the cloud holds 15, which also proves that the visit
    // before uploaded its save.
    Copy(m_Scratch / "old", SaveOf(m_Install));
    const auto adopted = m_Install.Visit();
    EXPECT_EQ(adopted["m_FamePoint"], 15);
    EXPECT_EQ(adopted["sceneLoads"], 2);
    EXPECT_EQ(m_Install.Visit()["sceneLoads"], 1);
}

TEST_F(CloudSaveTest, ASupportCommandLandsOnceInTheCopyThatWins) {
    Earn(m_Install, 10, kPlayAndUpload);
    Copy(SaveOf(m_Install), m_Scratch / "old");
    Earn(m_Install, 5, kPlayAndUpload);
    Copy(m_Scratch / "old", SaveOf(m_Install));

    m_Backend->Operate({"command", m_Id, "AddFame_1000"});
    // The cloud copy then comes seconds after the command.
    m_Backend.Fail("GetGameStartTimestamp", Fault::Error, 1);
    const auto adopted = m_Install.Visit();
    EXPECT_EQ(adopted["sceneLoads"], 2);
    // The winning copy has 15, so the grant makes 1015. Landing twice would give 2015, and landing
    // in the losing copy alone would leave 15.
    EXPECT_EQ(adopted["m_FamePoint"], 1015);
    EXPECT_EQ(m_Install.Visit()["m_FamePoint"], 1015);
    EXPECT_THAT(m_Backend->Operate({"show", m_Id}), testing::Not(testing::HasSubstr("AddFame")));
}

// The same grant, sent again after each run: one killed after the save that holds it while the server has not yet
// cleared it, one killed before that save, one whose clearing went through but whose answer was lost, and a plain one.
TEST_F(CloudSaveTest, ASupportCommandIsCarriedOutOnceHoweverItsRunEnds) {
    struct Run {
        const char* script;
        Fault clearing;
        int fame;
    };
    // Fame carries over from run to run, so each row expects 1000 more than the last. A grant
    // carried out twice, or lost, shows in its own row.
    for (const Run& run :
         {Run{"ready\nwait 3\nkill", Fault::Timeout, 1000}, Run{"wait 0.1\nkill", Fault::Timeout, 2000},
          Run{"ready\nwait 3\nkill", Fault::DropAfterCommit, 3000}, Run{"ready\nwait 3", Fault::None, 4000}}) {
        m_Backend->Operate({"command", m_Id, "AddFame_1000"});
        m_Backend.Break("SetCustomCall", run.clearing);
        m_Install.Launch(run.script);
        // The fault is lifted first, so that this visit can finish what the run left undone.
        m_Backend.Break({}, Fault::None);
        EXPECT_EQ(m_Install.Visit()["m_FamePoint"], run.fame) << run.script;
        EXPECT_THAT(m_Backend->Operate({"show", m_Id}), testing::Not(testing::HasSubstr("AddFame"))) << run.script;
    }
}

TEST_F(CloudSaveTest, AnotherAccountsSaveGivesWayToTheOwnCloudCopyOrToANewGame) {
    Earn(m_Install, 40, kPlayAndUpload);
    const Install other(m_Backend);
    other.Visit();
    Copy(SaveOf(other), m_Scratch / "other");

    Copy(SaveOf(m_Install), SaveOf(other));
    // The copied save holds 40, but it belongs to the first account, so none of its fame may
    // appear here.
    EXPECT_EQ(other.Visit()["m_FamePoint"], 0);
    Copy(m_Scratch / "other", SaveOf(m_Install));
    const auto back = m_Install.Visit();
    EXPECT_EQ(back["m_FamePoint"], 40);
    EXPECT_EQ(back["sceneLoads"], 2);
}

TEST_F(CloudSaveTest, AForcedCloudLoadReplacesANewerLocalSaveButNeverWithNothing) {
    // The 7 is in the local save only, so the forced load finds no cloud copy to take and must
    // keep what is there.
    Earn(m_Install, 7, "ready");
    m_Backend->Operate({"command", m_Id, "ForceCloudLoad"});
    EXPECT_EQ(m_Install.Visit()["m_FamePoint"], 7);

    for (const char* command : {"ForceCloudLoad", "ForceOverwriteLocalSave"}) {
        m_Install.Launch(kPlayAndUpload);
        // The cloud has 7 and the local save now 107. Loading by force brings back 7, which is
        // also where the second command starts from.
        Earn(m_Install, 100, "ready");
        m_Backend->Operate({"command", m_Id, command});
        EXPECT_EQ(m_Install.Visit()["m_FamePoint"], 7) << command;
    }
}

struct LoadingCallTest : CloudSaveTest, testing::WithParamInterface<const char*> {};

TEST_P(LoadingCallTest, FailingNeverCostsTheCloudCopy) {
    // Taken before the 99 is earned, so this save has no fame and is older than the cloud copy.
    Copy(SaveOf(m_Install), m_Scratch / "stale");
    Earn(m_Install, 99, kPlayAndUpload);
    for (const Fault fault : {Fault::Error, Fault::Timeout, Fault::Drop, Fault::Garbage}) {
        // Bytes that never read as a save are an unreadable copy, which the local save replaces.
        if (GetParam() == std::string_view("DownloadFile") && fault == Fault::Garbage) continue;
        Copy(m_Scratch / "stale", SaveOf(m_Install));
        m_Backend.Break(GetParam(), fault);
        // The launch plays long enough to upload. A game that took the failed call to mean there
        // is no cloud copy would overwrite the 99 with the stale save.
        m_Install.Launch(kPlayAndUpload);
        m_Backend.Break({}, Fault::None);
        EXPECT_EQ(FameInTheCloud(), 99);
    }
}

INSTANTIATE_TEST_SUITE_P(, LoadingCallTest,
                         testing::Values("LoginWithCustomId", "GetServerTimeNow", "GetGameStartTimestamp", "ListFiles",
                                         "DownloadFile", "GetReadOnlyData", "GetGameVersion",
                                         "GetPlayerLeaderboardStat"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(CloudSaveTest, WithoutAServerTheGameRestartsTwiceAndGoesOnOffline) {
    // This hook drops each request whatever its name, where Break affects a single call.
    m_Backend->SetRequestHook([](std::string_view) { return Fault::Drop; });
    const auto run = m_Install.Launch("until \"No Connection\" 30\nready\nstats\ntexts");
    // The first load and two restarts make 3.
    EXPECT_EQ(run.answers.at(0)["sceneLoads"], 3);
    EXPECT_THAT(run.answers.at(1), testing::Not(Contains("No Connection")));
}

TEST_F(CloudSaveTest, ANewerVersionStopsTheLoading) {
    m_Backend->Operate({"version", "1.5"});
    // The script waits a fixed time, since "ready" would wait for a loading screen that is meant
    // to stay.
    EXPECT_THAT(m_Install.Launch("wait 60\ntexts").answers.at(0), Contains("1.5"));
}

}  // namespace
}  // namespace mg
