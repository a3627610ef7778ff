/*
 * Defines the bounce animation and the particle burst of a level-up. The burst's systems are built
 * once under the effect's own node, and from then on the node's active state drives everything:
 * enabling it starts a timer that disables it again, and Replay goes through the same switch.
 */
#include "shop/objects/ShopEffects.h"

#include "core/ui/kit/Theme.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace mg {

namespace {

// Outlasts the longest particle lifetime, the confetti's 1.4 seconds, so that the node is not
// hidden while pieces are still in the air.
constexpr float kEffectSeconds = 1.5f;

}  // namespace

// The clip is made on the first call and shared by later ones. Its keys roughly keep the volume:
// 1.12 x 0.8 x 1.12 is about 1.
const AnimationClip& BounceClip() {
    static const AnimationClip clip = AnimationClip("Bounce").Scale(
        "", {{0, 1}, {0.08f, {1.12f, 0.8f, 1.12f}}, {0.2f, {0.94f, 1.16f, 0.94f}}, {0.42f, 1, Ease::OutBack}});
    return clip;
}

void LevelUpEffect::Build() {
    using namespace kit::Palette;
    Node& node = GetNode();
    node.Spawn<ParticleSystem>("Dust", ParticleOptions{.burst = 22,
                                                       .lifetime = {0.35f, 0.65f},
                                                       .speed = {2, 4},
                                                       .size = {0.5f, 0.9f},
                                                       .spread = 90,
                                                       .area = {0.6f, 0, 0.6f},
                                                       .drag = 4,
                                                       .colors = {kWhite, Panel}});
    node.Spawn<ParticleSystem>("Stars", ParticleOptions{.sprite = Sprites::Get("icons/star"),
                                                        .burst = 12,
                                                        .lifetime = {0.9f, 1.3f},
                                                        .speed = {6, 9},
                                                        .size = {0.5f, 0.8f},
                                                        .endScale = 0.5f,
                                                        .spread = 26,
                                                        .gravity = 11,
                                                        .spin = 240});
    node.Spawn<ParticleSystem>("Confetti", ParticleOptions{.burst = 36,
                                                           .lifetime = {0.8f, 1.4f},
                                                           .speed = {5, 10},
                                                           .size = {0.12f, 0.22f},
                                                           .endScale = 0.6f,
                                                           .spread = 36,
                                                           .gravity = 9,
                                                           .drag = 1,
                                                           .colors = {Coins, Gems, Fame, Confirm}});
}

void LevelUpEffect::OnEnable() {
    // A timer left from an earlier showing would cut this one short: replayed after 1 second, the
    // effect would vanish half a second later instead of running its full time.
    m_Hiding.Stop();
    m_Hiding = After(kEffectSeconds, [this] { GetNode().SetActive(false); });
}

// The node may still be showing, and only a change from inactive to active brings OnEnable round
// again, so it is switched off first.
void LevelUpEffect::Replay() {
    GetNode().SetActive(false);
    GetNode().SetActive(true);
}

}  // namespace mg
