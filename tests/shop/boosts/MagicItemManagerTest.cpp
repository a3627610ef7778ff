/*
 * Checks how activating a held item adds boost time, how that time runs down live and during
 * absence, and that an item missing from the backend gives no boost. Add registers with the
 * backend before it grants items, and Add and Activate both wait a moment before the counts are
 * read.
 */
#include "core/player/CPlayerData.h"
#include "harness/PlayTest.h"
#include "online/backend/BackendLogin.h"
#include "server/Server.h"
#include "shop/boosts/MagicItemManager.h"

namespace mg {
namespace {

constexpr EMagicItem kKind = EMagicItem::MIBuildTime;

class MagicItemManagerTest : public PlayTest {
protected:
    void SetUp() override { Start(kSkipTutorial); }

    void Add(int amount) {
        m_Driver->GetGame().EmbeddedBackend()->Operate({"tester", BackendLogin::m_PlayerBackendID, "on"});
        MagicItemManager::AddMagicItemCount(kKind, amount);
        m_Driver->Wait(0.2f);
    }

    void Activate() {
        MagicItemManager::ActivateBoost(kKind);
        m_Driver->Wait(0.2f);
    }

    static int& Held() { return CPlayerData::m_MICurrentCountList[Ordinal(kKind)]; }
};

TEST_F(MagicItemManagerTest, EachActivationAddsAnHourThatRunsDown) {
    Add(2);
    // One activation more than the two items held, so the third must add nothing.
    for (int i = 0; i < 3; ++i) Activate();
    EXPECT_EQ(MagicItemManager::GetUsedMagicItemCount(kKind), 2);
    EXPECT_TRUE(MagicItemManager::IsBoostActive(kKind));
    m_Driver->Wait(10);
    // Two hours are 7200 seconds, less the 10 just waited.
    EXPECT_NEAR(MagicItemManager::GetBoostTimeLeft(kKind), 7190, 1);

    const int left = ToInt(MagicItemManager::GetBoostTimeLeft(kKind));
    EXPECT_EQ(MagicItemManager::GetExtraOfflineBoostTimePassed(kKind, 100), 100);
    // An absence longer than the boost counts only for the time that was left.
    EXPECT_EQ(MagicItemManager::GetExtraOfflineBoostTimePassed(kKind, 10'000), left);
    Play("away 10000\nwait 2");
    EXPECT_FALSE(MagicItemManager::IsBoostActive(kKind));
    EXPECT_EQ(MagicItemManager::GetBoostTimeLeft(kKind), 0);
}

TEST_F(MagicItemManagerTest, ItemsThatTheBackendDoesNotKnowGiveNothing) {
    // Raises only the local count, without the backend.
    Held() = 5;
    Activate();
    EXPECT_EQ(Held(), 4);
    EXPECT_FALSE(MagicItemManager::IsBoostActive(kKind));

    Add(1);
    // The backend's count replaces the local one: 1, not 4 + 1.
    EXPECT_EQ(Held(), 1);
}

}  // namespace
}  // namespace mg
