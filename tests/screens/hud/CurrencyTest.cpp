/*
 * Follows the gem counter, the icons that fly to it and the pop-up for missing currency. Balances
 * change through queued events, as they do in play, and the tests compare what the counter shows
 * with what it should have reached. The shop opens with 200 gems, and the numbers in each test
 * build on that.
 */
#include "core/events/CEventManager.h"
#include "core/player/GameInstance.h"
#include "engine/ui/UIText.h"
#include "screens/hud/CurrencyParticleSpawnerManager.h"
#include "shop/ShopGameMode.h"
#include "shop/placement/FloorTest.h"

namespace mg {
namespace {

class CurrencyTest : public FloorTest {
protected:
    static std::string ShownGems() {
        return Scene::Root().FindDescendant("CurrencyManager")->FindDescendant("Gems")->GetInChildren<UIText>()->Text();
    }
    static int FlyingGems() {
        // Icons may stay behind as inactive children after they land, so those in use are told
        // apart by their own switch.
        const auto icons = Scene::Root().FindDescendant("GemSpawner")->Children();
        return std::ranges::count_if(
            icons, [](const auto& icon) { return icon->Name() == "FlyingIcon" && icon->IsActiveSelf(); });
    }
    void Frames(int count) {
        while (count-- > 0) m_Driver->Frame();
    }
    void RunShortOf(ECurrencyType type) {
        CEventManager::QueueEvent(CEventPlayer_NotEnoughCurrency(Ordinal(type)));
        Play("wait 0.3");
    }
};

TEST_F(CurrencyTest, GemsCountToTheirTotal) {
    Open();
    CEventManager::QueueEvent(CEventPlayer_AddGem(1000, false));
    // Pins the count to the frame: 1,187 after 141 frames and the full 1,200 after one more.
    Frames(141);
    EXPECT_EQ(ShownGems(), "1,187");
    Frames(1);
    EXPECT_EQ(ShownGems(), "1,200");

    // A change against the running count must not stall it or send it the wrong way.
    for (const auto& [gain, spend] : {std::pair(100, -10), std::pair(200, -10), std::pair(-100, 10)}) {
        // Both events wait in the queue together, so the second comes while the first is still
        // being counted. From 1,200 the totals are 1,290, 1,480 and 1,390.
        CEventManager::QueueEvent(CEventPlayer_AddGem(gain, false));
        CEventManager::QueueEvent(CEventPlayer_AddGem(spend, false));
        Play("wait 4");
        EXPECT_EQ(ShownGems(), GroupDigits(CPlayerData::m_GemAmount)) << gain;
    }
}

TEST_F(CurrencyTest, TheCounterWaitsForTheFlyingIcons) {
    Open();
    CEventManager::QueueEvent(CEventPlayer_AddGem(100, false));
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, 100);
    Play("wait 0.5");
    EXPECT_EQ(FlyingGems(), 30);
    // The total is already 300 here, but the counter holds its old value while the icons are in
    // the air.
    EXPECT_EQ(ShownGems(), "200");
    Play("wait 3");
    EXPECT_EQ(FlyingGems(), 0);
    EXPECT_EQ(ShownGems(), "300");

    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, 3, true, false);
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, 4, true, false);
    // The icons of the second spawn are not out yet. Both amounts must still arrive: 300 + 3 + 4 =
    // 307.
    EXPECT_EQ(FlyingGems(), 3);
    Play("wait 5");
    EXPECT_EQ(ShownGems(), "307");
}

TEST_F(CurrencyTest, DraggingReturnsInWhateverOrderScreensClose) {
    Open();
    ShopGameMode::OpenShelfRestockerInfoScreen(kShelf, true, false);
    RunShortOf(ECurrencyType::Gold);
    RunShortOf(ECurrencyType::Gem);
    // The second shortage replaces the text of the first, and a single Close is enough for both.
    EXPECT_FALSE(Shows("Not enough coins"));
    Play("tap NotEnoughGoldGemScreen/Close");
    EXPECT_FALSE(GameInstance::m_CanDragMainMenuSlider) << "the screen below is still open";

    // The back key reaches the lower screen first.
    RunShortOf(ECurrencyType::FamePoint);
    EXPECT_TRUE(Shows("Not enough fame"));
    // One press has to leave neither screen open and the slider free again.
    Play("back\nwait 0.3");
    EXPECT_FALSE(Shows("Not enough fame"));
    EXPECT_TRUE(GameInstance::m_CanDragMainMenuSlider);
    Tap(kShelfCell);
    EXPECT_EQ(Selected(), &Object(kShelf));
}

}  // namespace
}  // namespace mg
