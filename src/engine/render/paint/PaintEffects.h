#pragma once

// Particles and blob shadows.

#include "engine/render/SceneView.h"
#include "engine/render/paint/Painter.h"

namespace mg {

// On the painter's current surface.
void PaintParticles(Painter& painter, const ParticleSystem& system, const Mat4& toSurface, float alpha);
void PaintWorldParticles(Painter& painter, const SceneView& view);
void PaintShadows(Painter& painter, const SceneView& view);

}  // namespace mg
