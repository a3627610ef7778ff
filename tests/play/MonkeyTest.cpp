/*
 * Runs the monkey command over shops of three sizes; each of those tests passes when its script
 * gets to the end without throwing. Two further tests pin down the edges: monkey input never
 * confirms quitting, and a state with a negative stock count is reported as a DriveError.
 */
#include "core/player/CPlayerData.h"
#include "harness/PlayTest.h"
#include "harness/PreparedShop.h"

namespace mg {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kRampage = "monkey 45\naway 900\nmonkey 45\nrecover";

using MonkeyTest = PlayTest;

TEST_F(MonkeyTest, LeavesANewShopWorking) {
    Start();
    Play(kRampage);
}

TEST_F(MonkeyTest, LeavesAMiddlingShopWorking) {
    Start(kSkipTutorial);
    PrepareShop(*m_Driver, ShopSize::Middling);
    Play(kRampage);
}

TEST_F(MonkeyTest, LeavesAFullShopWorking) {
    Start(kSkipTutorial);
    PrepareShop(*m_Driver, ShopSize::Full);
    Play(kRampage);
}

TEST_F(MonkeyTest, NeverConfirmsQuitting) {
    Start(kSkipTutorial);
    // Each round returns to the plain shop, then opens the quit prompt, so the monkey always
    // starts with ConfirmQuit in front of it.
    for (int round = 0; round < 25; ++round) {
        Play("recover");
        Play("back\nuntil ConfirmQuit 1\nmonkey 1");
    }
    Play("wait 6");
    EXPECT_FALSE(m_Driver->HasQuit());
}

TEST_F(MonkeyTest, NoticesNegativeStock) {
    Start(kSkipTutorial);
    CPlayerData::m_StockCountList.back() = -1;
    EXPECT_THAT([&] { Play("monkey 1"); }, ThrowsMessage<drive::DriveError>(HasSubstr("bad stock or pack count")));
    // A save point may come first, and refuse to write such a state.
    m_ErrorsExpected = true;
}

}  // namespace
}  // namespace mg
