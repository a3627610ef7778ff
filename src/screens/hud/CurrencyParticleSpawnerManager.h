#pragma once

// Sends a burst of coins, gems or fame flying to its counter. A reward that the player sees queues its add record and
// then calls StartSpawn, which holds the counters still for a second so that they move after the icons.

#include <array>
#include <deque>

#include "core/events/CSingleton.h"
#include "core/events/CurrencyEvents.h"

namespace mg {

class CurrencyManager;
class CurrencyParticleSpawner;

class CurrencyParticleSpawnerManager : public CSingleton<CurrencyParticleSpawnerManager> {
public:
    // With `useCallBack` the counters are not held, and each gem that arrives adds one to its counter.
    // Without `spawnInstantly` the burst waits its turn.
    static void StartSpawn(ECurrencyType currencyType, int spawnCount, bool useCallBack = false,
                           bool spawnInstantly = true);
    static void ReachedDestination(ECurrencyType currencyType);

    CurrencyManager* m_CurrencyManager = nullptr;

private:
    static constexpr int kCurrencyCount = 3;

    struct Burst {
        ECurrencyType currencyType;
        int amount;
    };

    void Build() override;
    void Start() override;
    void OnDestroy() override;
    void StartBurst(Burst burst);
    void StartNextInQueue();

    std::array<CurrencyParticleSpawner*, kCurrencyCount> m_CurrencySpawnerList{};
    std::array<bool, kCurrencyCount> m_UseCallback{true, true, true};
    // Its head is the burst that started last.
    std::deque<Burst> m_Queue;
    float m_QueueWaitTime = 2;
};

}  // namespace mg
