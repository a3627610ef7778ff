/*
 * Builds the two tap effects that ShopGameMode.cpp plays: one ring for presses anywhere on the
 * screen, and a small pool of sparkle nodes for places in the shop.
 */
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "shop/ShopGameMode.h"

namespace mg {
namespace {

constexpr int kTapVFXCount = 4;

// Grows and fades over 0.3 seconds. It ends at alpha 0, so the ring is invisible again without
// being switched off.
const auto kRipple = AnimationClip("Ripple")
                         .Scale("", {{0, 0.3f}, {0.3f, 1, Ease::OutCubic}})
                         .Alpha("", {{0, 0.9f}, {0.3f, 0, Ease::InQuad}});

}  // namespace

void ShopGameMode::Build() {
    using namespace kit;
    auto layer = Layer(GetNode().AddChild("TapEffect"), UILayer::System, 1);
    auto ring = Shape(layer, kWhite.WithAlpha(0.5f), kRound).Size(132);
    ring->m_Shape->borderWidth = 9;
    // Hides the ring until the first press plays the clip.
    CanvasGroup::Of(ring.GetNode()).m_Alpha = 0;
    m_GlobalTapVFX = &ring.GetNode().Add<Animation>(kRipple);

    Node& pool = GetNode().AddChild("TapVFXGrp");
    for (int i = 0; i < kTapVFXCount; ++i) {
        Node& effect = pool.AddChild();
        // ShowTapVFX takes an inactive node as free, so the pool must start switched off.
        effect.SetActive(false);
        // No sparkle outlives kTapVFXSeconds, the time after which ShowTapVFX switches the node
        // off.
        effect.Add<ParticleSystem>(
            ParticleOptions{.sprite = Sprites::Get("icons/sparkle"), .burst = 8, .lifetime = {0.3f, kTapVFXSeconds}});
        m_TapVFXList.push_back(&effect);
    }
}

}  // namespace mg
