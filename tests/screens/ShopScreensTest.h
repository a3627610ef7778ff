#pragma once

// A prepared shop without customers, so that only the player changes the balances.

#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/player/GameInstance.h"
#include "shop/placement/FloorTest.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {

class ShopScreensTest : public FloorTest {
protected:
    struct Balances {
        BigNumberValue coins = CPlayerData::m_CoinValue;
        int fame = CPlayerData::m_FamePoint;
        int gems = CPlayerData::m_GemAmount;
        bool operator==(const Balances&) const = default;
    };

    void OpenQuiet(
        const std::function<void()>& change = [] {}, ShopSize size = ShopSize::Small) {
        Open([&] { GameInstance::m_CanSpawnCustomer = false, change(); }, size);
    }

    static int Coins() { return CPlayerData::m_CoinValue.ToInt(); }
    static void SetCoins(float coins) { CPlayerData::m_CoinValue = BigNumberValue::FromFloat(coins); }
    static RestockerObject& Vehicle(int slot) { return *RestockerObjectManager::GetRestocker(slot); }

    // Taps each in turn, leaving time for what it opens to settle.
    void Press(std::initializer_list<std::string> targets) {
        for (const std::string& target : targets) Play("tap " + target + "\nwait 0.4");
    }
    void Select(Cell cell) {
        Tap(cell);
        m_Driver->Wait(0.4f);
    }
    bool IsOpen(const std::string& screen) const { return ShowsNode(screen + "/Close"); }

    // The currencies that the not-enough pop-up has been asked for since this was called.
    const std::vector<ECurrencyType>& RecordShortages() {
        auto& recorder = Scene::Root().Spawn<ShortageRecorder>("Recorder");
        CEventManager::AddListener(&recorder, &ShortageRecorder::Hear);
        return recorder.heard;
    }

private:
    struct ShortageRecorder : Component {
        void Hear(const CEventPlayer_NotEnoughCurrency& evt) {
            heard.push_back(static_cast<ECurrencyType>(evt.m_ResourceIndex));
        }
        std::vector<ECurrencyType> heard;
    };
};

}  // namespace mg
