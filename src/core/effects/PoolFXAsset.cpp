/*
 * Describes the two pooled effects as particle bursts. A template is a function that equips a new
 * node, so nothing is built until PoolingManager instantiates it.
 */
#include "core/effects/PoolFXAsset.h"

#include "core/util/FollowObject.h"
#include "engine/render/ParticleSystem.h"

namespace mg {

namespace {

Template Burst(ParticleOptions options) {
    // Captures the options by value, since the template runs long after Burst has returned.
    return [options](Node& copy) {
        // Each copy needs this component: PoolingManager::ActivateObject uses it without checking
        // that it is there.
        copy.Add<FollowObject>();
        copy.Add<ParticleSystem>(options);
    };
}

}  // namespace

// The explosion names no direction or spread and so keeps the defaults of ParticleOptions.
PoolFXAsset PoolFXAsset::Standard() {
    return {.m_SlashHitFXPrefab = Burst({.burst = 14,
                                         .lifetime = {0.15f, 0.3f},
                                         .speed = {3, 6},
                                         .size = {0.06f, 0.14f},
                                         .direction = {1, 0.5f, 0},
                                         .spread = 14,
                                         .drag = 5,
                                         .colors = {kWhite, Color::Hex(0x38D0E8)}}),
            .m_ExplosionFXPrefab = Burst({.burst = 32,
                                          .lifetime = {0.35f, 0.7f},
                                          .speed = {1.5f, 4},
                                          .size = {0.15f, 0.35f},
                                          .drag = 4,
                                          .colors = {Color::Hex(0xFFC233), Color::Hex(0xFF8A3D), kWhite}})};
}

}  // namespace mg
