/*
 * Turns particles and blob shadows into shapes and sprites for the painter. Particles of the
 * interface share one surface and differ in their transform, whereas world particles and shadows
 * each get a surface of their own, because the painter's transform is pressed flat and cannot
 * carry depth. Both kinds of particle end in PaintParticle, which adds the turn and the size.
 */
#include "engine/render/paint/PaintEffects.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace mg {
namespace {

constexpr Color kShadowColor = Color::Hex(0x241C3C);
// Clear of the floor and of thin things that lie on it.
constexpr float kShadowLift = 0.02f;
// A share of the shorter side, up to a limit in world units.
constexpr float kShadowSoftness = 0.22f;
constexpr float kWidestShadowEdge = 0.2f;
// A glowing dot is mostly edge.
constexpr float kGlowSoftness = 0.3f;

void PaintParticle(Painter& painter, const ParticleSystem& system, const Particle& particle, const Mat4& toSurface,
                   float alpha) {
    const ParticleOptions& options = system.m_Options;
    const Ink ink{system.ColorOf(particle) * kWhite.WithAlpha(alpha), options.additive};
    const float size = system.SizeOf(particle);
    // The rotation is applied on the right, so the particle turns about its own centre.
    painter.SetTransform(glm::rotate(toSurface, glm::radians(particle.angle), Vec3(0, 0, 1)));
    if (!options.sprite) {
        // A radius of the full size is more than fits, and the painter cuts it to half the side,
        // which makes the square a circle.
        const UIShape dot{.radius = size, .softness = options.additive ? size * kGlowSoftness : 0};
        return painter.DrawShape({Vec2(-size / 2), Vec2(size / 2)}, dot, ink);
    }
    const Vec2 own = options.sprite->Size();
    // Fits the longer side to the particle's size. A 64 by 32 sprite at size 2 gets a half extent
    // of (1, 0.5). The 1 in the max prevents a division by zero for an empty sprite.
    const Vec2 half = own * (size / 2 / std::max({own.x, own.y, 1.f}));
    painter.DrawSprite({-half, half}, *options.sprite, ink);
}

}  // namespace

void PaintParticles(Painter& painter, const ParticleSystem& system, const Mat4& toSurface, float alpha) {
    for (const Particle& particle : system.Particles()) {
        PaintParticle(painter, system, particle, glm::translate(toSurface, particle.position), alpha);
    }
}

void PaintWorldParticles(Painter& painter, const SceneView& view) {
    for (const auto& [system, toWorld] : view.particles) {
        // Only the length of the x axis is used, so a system's scale counts as uniform and its
        // rotation does not turn the quads. Scaling the whole matrix does no harm to the last
        // column, which is replaced for each particle.
        Mat4 surfaceToWorld = view.toFacing * glm::length(toWorld[0]);
        for (const Particle& particle : system->Particles()) {
            surfaceToWorld[3] = toWorld * Vec4(particle.position, 1);
            painter.SetSurface(view.toClip * surfaceToWorld);
            PaintParticle(painter, *system, particle, Mat4(1), 1);
        }
    }
}

void PaintShadows(Painter& painter, const SceneView& view) {
    painter.SetTransform(Mat4(1));
    for (const auto& [shadow, toWorld] : view.shadows) {
        // The surface is measured in world units, so that scaling a shadow's node does not stretch its soft edge.
        const Vec2 scale(glm::length(toWorld[0]), glm::length(toWorld[2]));
        const Vec2 size = shadow->m_Size * scale;
        const float shorter = std::min(size.x, size.y);
        // Has to come before the axes are divided by the scale, since a node scaled to zero gives
        // a size of zero here.
        if (shorter <= 0) continue;
        const Vec4 lifted = toWorld[3] + Vec4(0, kShadowLift, 0, 0);
        // The patch lies in the node's x-z plane. The third column can be zero because points on a
        // surface have no z.
        painter.SetSurface(view.toClip * Mat4(toWorld[0] / scale.x, toWorld[2] / scale.y, Vec4(0), lifted));
        // A patch of 2 by 1 would get an edge of 0.22 and is held to 0.2, while one of 2 by 0.5
        // keeps 0.11.
        const UIShape patch{.radius = shorter / 2 * shadow->m_Roundness,
                            .softness = std::min(shorter * kShadowSoftness, kWidestShadowEdge)};
        painter.DrawShape({-size / 2.f, size / 2.f}, patch, {kShadowColor.WithAlpha(shadow->m_Opacity)});
    }
}

}  // namespace mg
