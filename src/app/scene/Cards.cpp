/*
 * Sets up the card art, the albums and the display case. CollectionScreen is spawned twice, once
 * for the cards page and once as the picker of the display case. The players of two ports are
 * statics that belong to no node.
 */
#include "app/scene/SceneParts.h"
#include "cards/album/CardsPage.h"
#include "cards/album/CollectionChampionScreen.h"
#include "cards/album/CollectionScreen.h"
#include "cards/art/LoadStreamTexture.h"
#include "cards/face/LegendCardGlowTexturePanner.h"
#include "cards/sale/DisplayCaseWorldCardUI.h"
#include "cards/sale/SaleCardDisplayScreen.h"
#include "cards/sale/SoldCardView.h"
#include "core/content/ports/CardArtSource.h"

namespace mg {
namespace {

// The cache outlives the scene that made it, so this stands in for it.
class CachedArt final : public CardArtSource {
    const Sprite* GetImage(const std::string& key) override { return LoadStreamTexture::GetImage(key); }
};

void AddCardArt(SceneParts& scene) {
    // Made on the first call and kept until the program ends, so the port's player does not go
    // away with the scene's nodes.
    static CachedArt art;
    Port<CardArtSource>::Bind(art);
    scene.root.Spawn<LoadStreamTexture>("LoadStreamTexture");
    scene.root.Spawn<LegendCardGlowTexturePanner>("LegendCardGlow", Vec2(0.02f, -0.08f), Vec2(-0.02f, -0.13f));
}

void AddAlbums(SceneParts& scene) {
    auto& album = scene.interface.Spawn<CollectionScreen>("CollectionScreen", kit::UILayer::Screen);
    auto& champions = scene.interface.Spawn<CollectionChampionScreen>("CollectionChampionScreen");
    // The page takes both album screens as arguments, which is why they are spawned first.
    scene.Page(MenuPage::Cards).Add<CardsPage>(album, champions);
}

void AddDisplayCase(SceneParts& scene) {
    auto& worldCards = scene.world.Spawn<DisplayCaseWorldCardUI>("DisplayCaseWorldCardUI");
    // A second instance, on the popup layer, so that picking a card and browsing the album do not
    // share one screen's state.
    auto& picker = scene.interface.Spawn<CollectionScreen>("CardPicker", kit::UILayer::Popup);
    auto& screen = scene.interface.Spawn<SaleCardDisplayScreen>("SaleCardDisplayScreen", picker, worldCards);
    // Static because a plain local would be gone when this function returns, while the port is
    // still bound to it.
    static SoldCardView soldCard;
    Port<DisplayCaseCards>::Bind(worldCards);
    Port<CardDisplayCase>::Bind(screen);
    Port<SoldCardFace>::Bind(soldCard);
}

}  // namespace

void AddCards(SceneParts& scene) {
    AddCardArt(scene);
    AddAlbums(scene);
    AddDisplayCase(scene);
}

}  // namespace mg
