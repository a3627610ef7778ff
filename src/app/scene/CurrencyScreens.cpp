/*
 * Adds the currency display, the particle spawners and the offer screens, and binds the
 * CurrencyBurst port to an adapter.
 */
#include "app/scene/SceneParts.h"
#include "screens/hud/CurrencyManager.h"
#include "screens/hud/CurrencyParticleSpawnerManager.h"
#include "screens/hud/NotEnoughGoldGemScreen.h"
#include "screens/hud/OfferScreen.h"
#include "screens/hud/UIParticleManager.h"
#include "shop/offline/ports/CurrencyBurst.h"

namespace mg {
namespace {

// The spawner's StartSpawn is a static function and cannot override the port's virtual one, so
// this passes the arguments on unchanged.
struct SpawnerAsBurst final : CurrencyBurst {
    void StartSpawn(ECurrencyType currencyType, int spawnCount, bool useCallBack, bool spawnInstantly) override {
        CurrencyParticleSpawnerManager::StartSpawn(currencyType, spawnCount, useCallBack, spawnInstantly);
    }
};

}  // namespace

void AddCurrencyScreens(SceneParts& scene) {
    auto& display = scene.interface.Spawn<CurrencyManager>("CurrencyManager");
    // The spawner takes a pointer to the display, which therefore has to be spawned before it.
    scene.interface.Spawn<CurrencyParticleSpawnerManager>("CurrencyParticleSpawnerManager").m_CurrencyManager =
        &display;
    static SpawnerAsBurst burst;
    Port<CurrencyBurst>::Bind(burst);
    scene.interface.Spawn<UIParticleManager>("UIParticleManager");
    scene.interface.Spawn<NotEnoughGoldGemScreen>("NotEnoughGoldGemScreen");
    scene.interface.Spawn<OfferScreen>("OfferScreen");
}

}  // namespace mg
