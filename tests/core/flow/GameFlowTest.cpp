/*
 * Checks how time spent away is handed out and what a restart or a reset keeps. Six receivers bind
 * themselves to their ports and write into one shared list, so the order of its entries is the
 * order of the calls. The tests move the virtual clock either frame by frame with Run or in one
 * jump with Away.
 */
#include "CoreGame.h"
#include "core/ports/TimeAwayReceiver.h"
#include "engine/storage/Preferences.h"

namespace mg {
namespace {

using GameFlow = CoreGame;
using Calls = std::vector<std::string>;

// Plays one role, and notes its letter with the seconds that it is given.
template <class Role>
struct Receiver final : Role {
    Receiver(Calls& calls, char letter) : calls(calls), letter(letter) { Port<Role>::Bind(*this); }
    // These overrides are left unmarked, since the keyword would not compile for a role that lacks
    // the method.
    void EvaluateOfflineTimePassed(int seconds) { calls.push_back(letter + std::to_string(seconds)); }
    void ResetUpgradedPlacedObject() { calls.push_back("reset"); }
    bool IsLayoutLoaded() const { return isSetUp; }
    void ResetUpgradedObject() {}
    void ResetRestockedObject() {}
    void ResetUpgradedState() {}

    Calls& calls;
    char letter;
    bool isSetUp = true;
};

class TimeAway : public CoreGame {
protected:
    void Away(double seconds) {
        Scene::NotifyPause(true);
        // No frame runs between pause and resume, so the difference between the two clock readings
        // is all that tells of the absence.
        m_Now = AddSeconds(m_Now, seconds);
        Scene::NotifyPause(false);
    }

    Calls m_Calls;
    Receiver<BuildTimeAway> m_Builds{m_Calls, 'a'};
    Receiver<VehicleTimeAway> m_Vehicles{m_Calls, 'b'};
    Receiver<ResearchTimeAway> m_Research{m_Calls, 'c'};
    Receiver<ReportTimeAway> m_Report{m_Calls, 'd'};
    Receiver<CustomerTimeAway> m_Customers{m_Calls, 'e'};
    Receiver<BoostTimeAway> m_Boosts{m_Calls, 'f'};
};

TEST_F(TimeAway, OnlyMoreThanAMinuteIsHandedOutAndInOrder) {
    BootAndSettle();
    GameInstance::m_HasFinishHideLoadingScreen = true;
    Away(59);
    EXPECT_EQ(GameInstance::m_PauseTimeToEvaluate, 59);
    // The fraction is cut off, giving 61, and the 59 seconds from before are not added.
    Away(61.9);
    EXPECT_THAT(m_Calls, testing::ElementsAre("reset", "a61", "b61", "c61", "d61", "e61", "f61"));

    m_Calls.clear();
    GameInstance::m_IsGameRestarting = true;
    Deliver(CBackendEvent_EvaluateTimePassed(500));
    EXPECT_TRUE(m_Calls.empty());
}

TEST_F(TimeAway, TheBackendsFigureWaitsForTheShop) {
    BootAndSettle();
    m_Builds.isSetUp = false;
    Deliver(CBackendEvent_EvaluateTimePassed(500));
    EXPECT_TRUE(m_Calls.empty());
    // The figure is kept while the layout is not loaded and goes out within the next two frames.
    // Unlike after a pause, no "reset" precedes it.
    m_Builds.isSetUp = true;
    Run(0.1f);
    EXPECT_THAT(m_Calls, testing::ElementsAre("a500", "b500", "c500", "d500", "e500", "f500"));
}

TEST_F(TimeAway, CountsTowardsThePlayTimeAndLowersTheDailyBoostCounters) {
    Boot();
    CPlayerData::m_HasFinishedTutorial = true;
    CPlayerData::m_DailyBoostPowerupActivated = 100;
    CPlayerData::m_DailyBoostPowerupActivatedList[3] = 30;
    Preferences::SetString("TotalTimePassed", "1000.5");
    // A full minute takes 20 off a counter. 119 seconds hold one, so 100 becomes 80, and the 59
    // seconds left over are dropped: carried on, they would make the later 61 seconds count twice.
    // The list entry goes from 30 to 10 and then stops at 0.
    CGameManager::Instance()->EvaluateTimePassed(119);
    EXPECT_EQ(CGameManager::m_TotalTimePassed, 1119.5);
    EXPECT_EQ(CPlayerData::m_DailyBoostPowerupActivated, 80);
    Run(61);
    EXPECT_EQ(CPlayerData::m_DailyBoostPowerupActivated, 60);
    EXPECT_EQ(CPlayerData::m_DailyBoostPowerupActivatedList[3], 0);
}

struct LoadCounter : Component {
    void Awake() override {
        GetNode().KeepAcrossScenes();
        CEventManager::AddListener(this, &LoadCounter::OnLoaded);
    }
    void OnLoaded(const CEventPlayer_GameDataFinishLoaded&) { ++count; }
    int count = 0;
};

TEST_F(GameFlow, ARestartAnnouncesTheStateInMemoryAgain) {
    Write(MainFile(), EncodeSave(SaveOf("me", 1, 10)));
    BootAndSettle();
    // Spawned after the first load, so just the announcement made by the restart is counted. The
    // node outlives the scene change, and the count with it.
    const auto& loads = Scene::Root().Spawn<LoadCounter>("Counter");
    // The file was written with 10, so finding 20 afterwards shows that the restart did not go
    // back to it.
    CPlayerData::m_FamePoint = 20;
    GameInstance::m_AllowMoveCamera = false;
    CGameManager::RestartGame();
    Run(2);
    EXPECT_EQ(loads.count, 1);
    EXPECT_EQ(CPlayerData::m_FamePoint, 20);
    EXPECT_TRUE(GameInstance::m_AllowMoveCamera);
    EXPECT_EQ(Scene::FindAll<CGameManager>().size(), 1u);
}

TEST_F(GameFlow, TheResetPreferenceDropsTheMainFileOnce) {
    Write(MainFile(), EncodeSave(SaveOf("me", 2, 10)));
    Write(BackupFile(), EncodeSave(SaveOf("me", 1, 5)));
    Preferences::SetInt("ResetGame", 1);
    Boot();
    // 5 is the fame of the backup. The preference returns to 0, so the next boot leaves the main
    // file alone; the default of -1 would reveal a missing entry.
    EXPECT_EQ(CPlayerData::m_FamePoint, 5);
    EXPECT_EQ(Preferences::GetInt("ResetGame", -1), 0);
}

}  // namespace
}  // namespace mg
