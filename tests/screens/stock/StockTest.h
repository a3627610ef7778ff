#pragma once

// The base of the stocking and research tests: a small shop that no customer visits, so that its stock and coins change
// only as the test makes them.

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/input/Input.h"
#include "harness/PlayTest.h"
#include "harness/PreparedShop.h"

namespace mg {

class StockTest : public PlayTest {
protected:
    static constexpr EItemType kPack = EItemType::BasicCardPack;
    static constexpr EItemType kBox = EItemType::BasicCardBox;

    // `arrange` changes the player state that the shop opens with.
    void OpenShop(const std::function<void()>& arrange = [] {}) {
        Start(kSkipTutorial);
        FillPlayerState(ShopSize::Small);
        // Nothing to sell in the moment of the restart.
        for (ShelfInventoryData& shelf : CPlayerData::m_ShelfInventoryDataList) shelf.itemList.clear();
        arrange();
        GameInstance::m_CanSpawnCustomer = false;
        RebuildShop(*m_Driver);
    }

    // A press that lasts while the test does something else.
    void PressDown(const std::string& nodeName) {
        m_Driver->Wait(0.5f);
        m_Finger = drive::Flipped(drive::Locate(drive::Target::Name(nodeName)).value());
        Input::FeedDown(0, m_Finger);
        m_Driver->Frame();
    }
    void Release() {
        Input::FeedUp(0, m_Finger);
        m_Driver->Wait(0.1f);
    }

    static int Coins() { return CPlayerData::m_CoinValue.ToInt(); }
    static void SetCoins(int coins) { CPlayerData::m_CoinValue = BigNumberValue::FromFloat(coins); }
    static void SetItemLevel(EItemType item, int level) { CPlayerData::m_UpgradeItemLevelList[Ordinal(item)] = level; }
    static void SetStock(EItemType item, int count) { CPlayerData::m_StockCountList[Ordinal(item)] = count; }

    int CallsOf(const std::string& function) {
        const nlohmann::json calls = Play("calls");
        return std::ranges::count_if(calls, [&](const auto& call) { return call["name"] == function; });
    }

    void ExpectFloorTakesTaps() {
        EXPECT_TRUE(GameInstance::m_CanDragMainMenuSlider);
        Play("wait 2\ntap Object_0\nwait 0.5");
        EXPECT_TRUE(ShowsNode("RefillButton"));
    }

private:
    Vec2 m_Finger{0};
};

}  // namespace mg
