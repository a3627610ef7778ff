/*
 * Builds a fixed set of effects, each a ring that widens and fades along with two bursts of
 * particles, and reuses them. An effect counts as free while its node is inactive. Show takes the
 * first free one, places it and activates it, and the timer added in Build switches it off again.
 * The active flag is the whole bookkeeping, so no effect is created at the moment of showing.
 */
#include "shop/placement/LevelUpEffects.h"

#include "core/content/AssetRef.h"
#include "core/ui/kit/Theme.h"
#include "core/util/TimedBehaviours.h"
#include "engine/anim/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"

namespace mg {
namespace {

constexpr int kPoolSize = 6;
// Must outlast the 0.6 s wave and the longest particle lifetime of 1.3 s, or the effect is cut off
// while still visible.
constexpr float kEffectSeconds = 1.5f;

void AddWave(Node& effect) {
    using namespace kit;
    // Captures nothing, so the static clip below can keep it beyond this call; the ring to tint
    // comes in as an argument.
    const auto fade = [](Node& ring, float alpha) {
        ring.Get<MeshRenderer>()->SetTint(Palette::Coins.WithAlpha(alpha));
    };
    // Built on the first call and shared by the whole pool. The ring grows from 1.5 to 7 over 0.6
    // s and fades from 0.25 s on, so it is gone just as it reaches full size.
    static const AnimationClip wave = AnimationClip("Wave")
                                          .Scale("", {{0, {1.5f, 1, 1.5f}}, {0.6f, {7, 1, 7}, Ease::OutQuad}})
                                          .Value("", fade, {{0.25f, 1}, {0.6f, 0}});
    Node& ring = effect.AddChild("Wave");
    ring.Add<MeshRenderer>(Models::Get("tiles/RangeEdge")->mesh, Material{.unlit = true});
    // Tied to enabling because a pooled ring is built once but has to play again on every reuse.
    ring.Add<Animation>(wave).PlayOnEnable();
}

void AddSparks(Node& effect) {
    using namespace kit;
    effect.Spawn<ParticleSystem>("Stars", ParticleOptions{.sprite = SpriteRef{"icons/star"},
                                                          .burst = 14,
                                                          .lifetime = {0.9f, 1.3f},
                                                          .speed = {7, 11},
                                                          .size = {0.5f, 0.9f},
                                                          .spread = 32,
                                                          .area = {0.6f, 0, 0.6f},
                                                          .gravity = 11,
                                                          .drag = 0.8f,
                                                          .spin = 240});
    effect.Spawn<ParticleSystem>("Confetti",
                                 ParticleOptions{.burst = 40,
                                                 .lifetime = {0.7f, 1.3f},
                                                 .speed = {5, 12},
                                                 .size = {0.14f, 0.28f},
                                                 .spread = 48,
                                                 .area = {0.8f, 0, 0.8f},
                                                 .gravity = 9,
                                                 .drag = 1.4f,
                                                 .colors = {Palette::Coins, Palette::Gems, Palette::Fame, kWhite}});
}

}  // namespace

void LevelUpEffects::Build() {
    for (int i = 0; i < kPoolSize; ++i) {
        Node& effect = GetNode().AddChild("LevelUpEffect");
        // Switched off before its parts are added, so that nothing plays during the build and Show
        // finds the effect free.
        effect.SetActive(false);
        effect.Add<DeactivateAfterTime>().m_Timer = kEffectSeconds;
        AddWave(effect);
        AddSparks(effect);
    }
}

void LevelUpEffects::Show(Vec3 position, float scale) {
    // Treats every child of this node as an effect, so nothing else may be added under it.
    for (const auto& effect : GetNode().Children()) {
        if (effect->IsActiveSelf()) continue;
        // Place and scale are left over from the last use, so both are set before activation
        // starts the animation.
        effect->SetPosition(position);
        effect->SetLocalScale(scale);
        effect->SetActive(true);
        return;
    }
}

}  // namespace mg
