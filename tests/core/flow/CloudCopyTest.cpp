/*
 * Boots with a local save, hands over a cloud save and checks which of them ends up in memory. The
 * fame tells the two apart, and the fake backend counts restarts and keeps each upload. Its own
 * account is "me", so a save under "you" belongs to someone else. An upload is decoded from the
 * main file on disk, which must therefore exist and be readable at that moment.
 */
#include "CoreGame.h"

namespace mg {
namespace {

constexpr int kLocalFame = 1;
constexpr int kCloudFame = 2;

class CloudCopy : public CoreGame {
protected:
    void BootWith(const CGameData& local) {
        Write(MainFile(), EncodeSave(local));
        Boot();
    }
    void Download(const CGameData& cloud) {
        CSaveLoad::LoadCloudFile(EncodeSave(cloud));
        // The bytes go in first, because the record carries nothing but flags and its delivery
        // sets off the comparison.
        Deliver(CBackendEvent_SaveLoadCloudFileSuccess(true, true, false));
    }
    void FindNoFile() {
        Deliver(CBackendEvent_SaveLoadCloudFileSuccess(GameInstance::m_LoadingDifferentAccount, true, true));
    }
};

struct Comparison {
    const char* name;
    const char* localAccount;
    int localCycle, localIndex;
    const char* cloudAccount;
    int cloudIndex;
    bool adopts, uploads;
};
void PrintTo(const Comparison& comparison, std::ostream* out) { *out << comparison.name; }

class CloudComparison : public CloudCopy, public testing::WithParamInterface<Comparison> {};

TEST_P(CloudComparison, TheRightCopyWins) {
    const Comparison& c = GetParam();
    CGameData local = SaveOf(c.localAccount, c.localIndex, kLocalFame);
    local.m_SaveCycle = c.localCycle;
    BootWith(local);
    Download(SaveOf(c.cloudAccount, c.cloudIndex, kCloudFame));

    EXPECT_EQ(CPlayerData::m_FamePoint, c.adopts ? kCloudFame : kLocalFame);
    EXPECT_EQ(m_Backend.restarts, c.adopts ? 1 : 0);
    EXPECT_EQ(m_Backend.uploads.size(), c.uploads ? 1u : 0u);
    EXPECT_TRUE(GameInstance::m_FinishedSavefileLoading);
}

// The cycle outranks the index: cycle 1 with index 5 beats index 900 of a cloud save that leaves
// its cycle at the default. The account outranks both, so a local save of "you" loses with index
// 99 against 1. A foreign cloud copy is adopted and also uploaded, while equal versions cause
// neither.
INSTANTIATE_TEST_SUITE_P(CloudCopy, CloudComparison,
                         testing::Values(Comparison{"SameVersion", "me", 0, 10, "me", 10, false, false},
                                         Comparison{"CloudNewer", "me", 0, 10, "me", 11, true, false},
                                         Comparison{"LocalCycleNewer", "me", 1, 5, "me", 900, false, true},
                                         Comparison{"BlankCloudId", "me", 0, 10, " ", 9, false, true},
                                         Comparison{"LocalOfAnotherAccount", "you", 0, 99, "me", 1, true, false},
                                         Comparison{"CloudOfAnotherAccount", "me", 0, 99, "you", 1, true, true}));

TEST_F(CloudCopy, AConnectionFailureSettlesNothing) {
    // The save is a foreign one, which a missing cloud file would wipe. That it survives shows
    // that a failed connection is not taken for a missing file.
    BootWith(SaveOf("you", 3, kLocalFame));
    Deliver(CBackendEvent_SaveLoadCloudFileSuccess(false, true, false));
    EXPECT_FALSE(GameInstance::m_FinishedSavefileLoading);
    EXPECT_TRUE(Files::Exists(MainFile()));
}

TEST_F(CloudCopy, WithoutOneTheAccountsOwnSaveStays) {
    BootWith(SaveOf("me", 3, kLocalFame));
    FindNoFile();
    EXPECT_TRUE(m_Backend.isLoadComplete);
    EXPECT_EQ(CPlayerData::m_FamePoint, kLocalFame);
}

TEST_F(CloudCopy, WithoutOneAnotherAccountsSaveIsWipedAndTheEarlyRestartHappens) {
    CGameData local = SaveOf("you", 3, kLocalFame);
    local.m_TutorialSubgroupIndex = 12;
    Write(BackupFile(), EncodeSave(local));
    BootWith(local);
    // The backup exists on disk and in memory, and the wipe has to cover both as well as the main
    // file.
    CSaveLoad::m_SavedGameBackup = local;
    const int loads = Scene::LoadCount();

    FindNoFile();
    // Boot ends before scene changes are allowed, so the restart asked for here has to wait and
    // happens during the run below.
    ASSERT_FALSE(CGameManager::CanChangeScene());
    EXPECT_FALSE(Files::Exists(MainFile()) || Files::Exists(BackupFile()));
    EXPECT_EQ(CPlayerData::m_TutorialSubgroupIndex, 0);
    Run(2);
    EXPECT_EQ(Scene::LoadCount(), loads + 1);

    // The previous account's cloud record is gone, so the new game is uploaded.
    GameInstance::m_CanStartLoadingScreen = true;
    // The wipe removed the main file and an upload reads that file, so a local save has to come
    // first.
    CGameManager::Instance()->SaveGameData(false);
    CGameManager::SaveGameToCloud();
    EXPECT_EQ(m_Backend.uploads.size(), 1u);
}

TEST_F(CloudCopy, AnUploadNeverDeletesTheSave) {
    BootWith(SaveOf("me", 3, kLocalFame));
    GameInstance::m_FinishedSavefileLoading = true;
    // A backup of another account lies in memory, which must not lead the upload to remove the
    // main file.
    CSaveLoad::m_SavedGameBackup = SaveOf("you", 1, kCloudFame);
    CGameManager::SaveGameToCloud();
    EXPECT_TRUE(Files::Exists(MainFile()));
}

TEST_F(CloudCopy, AnAdoptedCopyKeepsNothingOfTheReplacedLists) {
    CGameData local = SaveOf("me", 3, kLocalFame);
    local.m_ChampionCardCollectedList = {1};
    local.m_PlacedObjectDataList = {{}};
    local.m_ShelfInventoryDataList = {{}};
    local.m_QuestLevelList = {4, 4};
    BootWith(local);
    Download(SaveOf("me", 4, kCloudFame));
    EXPECT_TRUE(CPlayerData::m_ChampionCardCollectedList.empty());
    EXPECT_TRUE(CPlayerData::m_PlacedObjectDataList.empty());
    // The cloud save has no quest levels, so the list is padded to 100 zeros and neither 4
    // remains.
    EXPECT_EQ(CPlayerData::m_QuestLevelList, std::vector(100, 0));
}

TEST_F(CloudCopy, AForeignCopyIsAdoptedOnlyOnce) {
    Boot();
    Download(SaveOf("you", 4, kCloudFame));
    ASSERT_EQ(m_Backend.uploads.size(), 1u);
    Run(2);
    // The upload now carries "me" and the version already in memory, so downloading it again
    // causes no second restart.
    Download(m_Backend.uploads[0]);
    EXPECT_EQ(m_Backend.restarts, 1);
    EXPECT_EQ(OnDisk().m_LastLoginBackendID, "me");
}

TEST_F(CloudCopy, AForcedOverwriteUploadsTheAdoptedState) {
    // Index 50 against 4 doesn't help the local save here. The fame comes from the cloud, the name
    // stays the local one, and the flag is cleared after this one use.
    CGameData local = SaveOf("me", 50, kLocalFame);
    local.m_PlayerName = "Ada";
    BootWith(local);
    CGameManager::m_ForceOverwriteLocalSave = true;
    Download(SaveOf("you", 4, kCloudFame));
    ASSERT_EQ(m_Backend.uploads.size(), 1u);
    EXPECT_EQ(m_Backend.uploads[0].m_FamePoint, kCloudFame);
    EXPECT_EQ(m_Backend.uploads[0].m_PlayerName, "Ada");
    EXPECT_EQ(m_Backend.uploads[0].m_LastLoginBackendID, "me");
    EXPECT_FALSE(CGameManager::m_ForceOverwriteLocalSave);
}

}  // namespace
}  // namespace mg
