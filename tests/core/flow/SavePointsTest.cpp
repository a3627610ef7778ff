/*
 * Checks when the game writes or uploads its save, and that a damaged file or a failed write still
 * leaves a usable one. Boot stops before saving is allowed and BootAndSettle goes past that point.
 * A successful save raises the index by one, so a game that starts at 0 can be read as a count of
 * its saves. Time passes only in Run, which makes the waiting periods exact.
 */
#include "CoreGame.h"

namespace mg {
namespace {

using SavePoints = CoreGame;

enum class Damage { Missing, Empty, Truncated, Garbage, Unplayable };

class DamagedMainFile : public CoreGame, public testing::WithParamInterface<std::tuple<Damage, bool>> {};

TEST_P(DamagedMainFile, FallsBackToTheBackupAndThenToANewGame) {
    const auto [damage, hasBackup] = GetParam();
    CGameData save = SaveOf("me", 9, 111);
    // A placed object without an inventory entry can still be encoded and decoded, but it fails
    // the validation.
    if (damage == Damage::Unplayable) save.m_PlacedObjectDataList = {{}};
    std::string bytes = EncodeSave(save);
    if (damage == Damage::Empty) bytes.clear();
    if (damage == Damage::Truncated) bytes.resize(bytes.size() / 2);
    if (damage == Damage::Garbage) std::ranges::reverse(bytes);
    if (damage != Damage::Missing) Write(MainFile(), bytes);
    if (hasBackup) Write(BackupFile(), EncodeSave(SaveOf("me", 8, 222)));

    Boot();
    // The fame names the source: 111 would be the damaged file, 222 is the backup and 0 a new
    // game.
    EXPECT_EQ(CPlayerData::m_FamePoint, hasBackup ? 222 : 0);
    EXPECT_EQ(CPlayerData::m_CoinValue.ToInt(), hasBackup ? 7 : 5000);
    EXPECT_FALSE(CSaveLoad::GetLocalSaveFileAsByteArray()) << "a damaged file must not be uploaded";
}

INSTANTIATE_TEST_SUITE_P(SavePoints, DamagedMainFile,
                         testing::Combine(testing::Values(Damage::Missing, Damage::Empty, Damage::Truncated,
                                                          Damage::Garbage, Damage::Unplayable),
                                          testing::Bool()));

TEST_F(SavePoints, AFailureAtAnyFileOperationLeavesOneWholeSave) {
    Boot();
    ASSERT_TRUE(CGameData::instance.SaveGameData(false));
    int failing = 0;
    // Ends with the first save that has fewer operations than the failing one's number.
    for (int operations = 0; operations >= failing; ++failing) {
        const CGameData old = OnDisk();
        ++CPlayerData::m_FamePoint;
        operations = 0;
        bool saved = false;
        {
            // Counts the file operations and fails the one whose turn it is. If a save needs six,
            // the rounds 0 to 5 fail one each. Round 6 fails none and counts six, which is below
            // the next number, 7, so the loop ends.
            const Files::FaultInjection fault([&](auto, const auto&) { return operations++ == failing; });
            saved = CGameData::instance.SaveGameData(false);
        }
        // Whatever the save reports has to match the disk: the complete new state on success, the
        // complete old one otherwise.
        EXPECT_EQ(OnDisk(), saved ? CGameData::instance : old) << "operation " << failing;
    }
    // Without this, a hook that is never called would let the loop end after one round and the
    // test pass.
    EXPECT_GT(failing, 4);
}

TEST_F(SavePoints, AnUnplayableStateDoesNotReplaceAGoodSave) {
    Boot();
    ASSERT_TRUE(CGameData::instance.SaveGameData(false));
    CPlayerData::m_PlacedObjectDataList.emplace_back();
    EXPECT_FALSE(CGameData::instance.SaveGameData(false));
    EXPECT_TRUE(CSaveLoad::Load());
}

TEST_F(SavePoints, NothingIsSavedOrUploadedBeforeTheCloudComparison) {
    Write(MainFile(), EncodeSave(SaveOf("me", 5, 1)));
    Boot();
    // One of the two permits is still missing, since m_FinishedSavefileLoading stays false until
    // the comparison. Seven seconds rule out the waiting periods as the reason.
    GameInstance::m_CanStartLoadingScreen = true;
    Run(7);
    GameInstance::SetIsSaveDataDirtySyncToCloud(true, 3);
    EXPECT_EQ(OnDisk().m_SaveIndex, 5);
    EXPECT_TRUE(m_Backend.uploads.empty());
}

TEST_F(SavePoints, OnlyLocalSavesPausingAndQuittingPassTheFiveSecondMark) {
    BootAndSettle();
    CGameManager& manager = *CGameManager::Instance();
    manager.SaveGameData(false);
    Run(3);
    manager.SaveGameData(false);
    EXPECT_EQ(OnDisk().m_SaveIndex, 1);
    manager.SaveGameData(true);
    EXPECT_EQ(m_Backend.timestamps, 1);
    Run(6);
    manager.SaveGameData(false);
    Scene::NotifyPause(true);
    Scene::NotifyQuit();
    // Five saves: one from the first two calls, which are three seconds apart, then the call with
    // true, the one after six seconds, the pause and the quit.
    EXPECT_EQ(OnDisk().m_SaveIndex, 5);
    EXPECT_EQ(OnDisk().m_LastLoginBackendID, "me");
}

TEST_F(SavePoints, ThreeChangePointsForceASaveAndAnUploadAtMostEverySixSeconds) {
    BootAndSettle();
    Run(6);
    Deliver(CEventPlayer_AddGem(-200, true));
    EXPECT_FALSE(Files::Exists(MainFile()));
    // The gems alone stayed below three points. This one completes them, and the file that the
    // upload reads is written first.
    GameInstance::SetIsSaveDataDirtySyncToCloud(true, 1, 1800);
    EXPECT_EQ(m_Backend.uploads.size(), 1u);
    Run(5.5f);
    Deliver(CEventPlayer_AddGem(-600, true));
    EXPECT_EQ(m_Backend.uploads.size(), 1u);
    // Only 5.5 seconds have passed since the upload, so the three points stay unspent.
    EXPECT_EQ(GameInstance::m_SaveDataDirtySyncToCloudCount, 3);
}

TEST_F(SavePoints, ASceneChangeSavesOnlyWithItsPermit) {
    BootAndSettle();
    // The restart right after the start saves nothing, the one after 300 seconds saves once, and
    // ten seconds later the permit is used up again.
    for (const auto& [wait, saves] : {std::pair{0.f, 0}, {300.f, 1}, {10.f, 1}}) {
        Run(wait);
        CGameManager::RestartGame();
        Run(2);
        EXPECT_EQ(CPlayerData::m_SaveIndex, saves);
    }
}

}  // namespace
}  // namespace mg
