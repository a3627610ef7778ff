#include "app/scene/SceneParts.h"
#include "screens/hud/CurrencyManager.h"
#include "screens/hud/CurrencyParticleSpawnerManager.h"
#include "screens/hud/NotEnoughGoldGemScreen.h"
#include "screens/hud/OfferScreen.h"
#include "screens/hud/UIParticleManager.h"

namespace mg {

void AddCurrencyScreens(SceneParts& scene) {
    auto& display = scene.interface.Spawn<CurrencyManager>("CurrencyManager");
    scene.interface.Spawn<CurrencyParticleSpawnerManager>("CurrencyParticleSpawnerManager").m_CurrencyManager =
        &display;
    scene.interface.Spawn<UIParticleManager>("UIParticleManager");
    scene.interface.Spawn<NotEnoughGoldGemScreen>("NotEnoughGoldGemScreen");
    scene.interface.Spawn<OfferScreen>("OfferScreen");
}

}  // namespace mg
