#include "app/scene/SceneParts.h"
#include "cards/art/LoadStreamTexture.h"
#include "cards/face/LegendCardGlowTexturePanner.h"
#include "core/content/ports/CardArtSource.h"

namespace mg {
namespace {

// The cache outlives the scene that made it, so this stands in for it.
class CachedArt final : public CardArtSource {
    const Sprite* GetImage(const std::string& key) override { return LoadStreamTexture::GetImage(key); }
};

void AddCardArt(SceneParts& scene) {
    static CachedArt art;
    Port<CardArtSource>::Bind(art);
    scene.root.Spawn<LoadStreamTexture>("LoadStreamTexture");
    scene.root.Spawn<LegendCardGlowTexturePanner>("LegendCardGlow", Vec2(0.02f, -0.08f), Vec2(-0.02f, -0.13f));
}

}  // namespace

void AddCards(SceneParts& scene) { AddCardArt(scene); }

}  // namespace mg
