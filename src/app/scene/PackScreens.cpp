/*
 * Links the pack list to the screen that opens a pack, and hangs its badges and its button on the
 * cards tab and page.
 */
#include "app/scene/SceneParts.h"
#include "cards/album/CardsPage.h"
#include "cards/packs/OpenPackCardScreen.h"
#include "cards/packs/OpenPackScreen.h"
#include "cards/ports/StarStream.h"
#include "engine/ui/UIButton.h"
#include "screens/hud/UIParticleManager.h"

namespace mg {
namespace {

// A Component, so that a node can own it, and a StarStream, so that the port can reach it.
class InterfaceStarStream final : public Component, public StarStream {
    void SpawnParticleMove(Vec3 movePos, float time) override {
        UIParticleManager::SpawnParticleMove(EParticleType::StarStream, movePos, time);
    }
};

}  // namespace

void AddPackScreens(SceneParts& scene) {
    auto& list = scene.interface.Spawn<OpenPackScreen>("OpenPackScreen");
    list.m_OpenPackCardScreen = &scene.interface.Spawn<OpenPackCardScreen>("OpenPackCardScreen");
    Port<PackCounter>::Bind(list);
    Port<StarStream>::Bind(scene.root.Spawn<InterfaceStarStream>("StarStream"));

    list.AddBadgeTo(*scene.interface.FindDescendant("CardsTab"));
    // AddCards puts the CardsPage there, so it must have run before this.
    UIButton& button = *scene.Page(MenuPage::Cards).GetInChildren<CardsPage>()->m_PackListButton;
    button.m_OnClick = [&list] { list.OpenScreen(); };
    list.AddBadgeTo(button.GetNode());
}

}  // namespace mg
