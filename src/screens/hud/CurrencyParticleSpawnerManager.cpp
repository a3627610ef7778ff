/*
 * Makes one spawner for each currency and feeds them through the static StartSpawn, which starts a
 * burst at once or queues it. Icons that land come back through ReachedDestination. Build and
 * Start must both have run before a spawn: Build makes the spawners, and Start gives them the
 * counter icons to aim at, for which m_CurrencyManager must be set.
 */
#include "screens/hud/CurrencyParticleSpawnerManager.h"

#include "core/player/GameInstance.h"
#include "core/ui/kit/Kit.h"
#include "screens/hud/CurrencyManager.h"
#include "screens/hud/CurrencyParticleSpawner.h"

namespace mg {
namespace {

constexpr float kFreezeSeconds = 1;

}  // namespace

void CurrencyParticleSpawnerManager::Build() {
    using namespace kit;
    auto layer = Layer(GetNode(), UILayer::Effects);
    for (int i = 0; i < kCurrencyCount; ++i) {
        const auto type = static_cast<ECurrencyType>(i);
        m_CurrencySpawnerList[i] =
            Make<CurrencyParticleSpawner>(layer, fmt::format("{}Spawner", EnumName(type)), type).At(Anchor::Fill);
    }
}

void CurrencyParticleSpawnerManager::Start() {
    for (int i = 0; i < kCurrencyCount; ++i) {
        m_CurrencySpawnerList[i]->m_TargetPosObject = m_CurrencyManager->IconOf(static_cast<ECurrencyType>(i));
    }
}

// The step that would end the freeze dies with the scene.
void CurrencyParticleSpawnerManager::OnDestroy() { GameInstance::m_StopCoinGemTextLerp = false; }

void CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType currencyType, int spawnCount, bool useCallBack,
                                                bool spawnInstantly) {
    // Leaves before the freeze, so an empty reward does not hold the counters.
    if (spawnCount <= 0) return;
    CurrencyParticleSpawnerManager& self = *Instance();
    if (!useCallBack) {
        GameInstance::m_StopCoinGemTextLerp = true;
        self.After(kFreezeSeconds, [] { GameInstance::m_StopCoinGemTextLerp = false; });
    }
    self.m_UseCallback.at(static_cast<int>(currencyType)) = useCallBack;

    const Burst burst{currencyType, spawnCount};
    if (spawnInstantly || self.m_Queue.empty()) self.StartBurst(burst);
    if (spawnInstantly) return;
    // Pushed even if it has just started, so that it keeps its turn. A burst queued at 0 s starts
    // at once; one queued at 1 s starts at 2 s, when the first leaves the queue.
    self.m_Queue.push_back(burst);
    self.After(self.m_QueueWaitTime, [&self] { self.StartNextInQueue(); });
}

void CurrencyParticleSpawnerManager::StartBurst(Burst burst) {
    m_CurrencySpawnerList.at(static_cast<int>(burst.currencyType))->StartBurst(burst.amount);
}

void CurrencyParticleSpawnerManager::StartNextInQueue() {
    // Each push schedules one of these calls, so there is an entry to remove.
    m_Queue.pop_front();
    if (!m_Queue.empty()) StartBurst(m_Queue.front());
}

void CurrencyParticleSpawnerManager::ReachedDestination(ECurrencyType currencyType) {
    const CurrencyParticleSpawnerManager& self = *Instance();
    if (currencyType == ECurrencyType::Gem && self.m_UseCallback[static_cast<int>(currencyType)]) {
        self.m_CurrencyManager->AddGem(1, true);
    }
}

}  // namespace mg
