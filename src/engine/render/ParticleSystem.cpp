/*
 * Launches, moves and ages particles in their node's space. Play starts a burst and, given a rate,
 * a steady flow; each update first moves the living, then adds the new, which therefore begin at
 * age zero. Disabling the component stops the flow and drops what is left.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace mg {
namespace {

constexpr std::size_t kMostParticles = 1000;
// The last share of a particle's life, over which it fades away.
constexpr float kFadeShare = 0.35f;

std::uint64_t systemsMade = 0;

bool IsInInterface(const Node& node) { return node.GetRect() || (node.Parent() && IsInInterface(*node.Parent())); }

}  // namespace

// The running count is the seed, so no two systems start from the same one.
ParticleSystem::ParticleSystem(ParticleOptions options) : m_Options(std::move(options)), m_Generator(++systemsMade) {}

void ParticleSystem::OnEnable() {
    if (m_Options.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    m_Emitting = m_Options.rate > 0;
    m_Elapsed = m_Owed = 0;
    Emit(m_Options.burst);
}

void ParticleSystem::Emit(int count) {
    // The last position is not followed while there are no particles. Without this, the first ones
    // would be thrown back by the whole way that the node has moved since.
    if (m_Options.trail && m_Particles.empty()) m_LastPosition = GetNode().Position();
    const bool flat = IsInInterface(GetNode());
    // Whatever exceeds the cap is dropped, not held over for later.
    for (; count > 0 && m_Particles.size() < kMostParticles; --count) {
        const auto& colors = m_Options.colors;
        m_Particles.push_back({
            .position = m_Options.area * Vec3{Pick({-1, 1}), Pick({-1, 1}), Pick({-1, 1})},
            .velocity = PickDirection(flat) * Pick(m_Options.speed),
            .color = colors.empty() ? kWhite : colors[m_Generator.Range(0, static_cast<int>(colors.size()))],
            .size = Pick(m_Options.size),
            .angle = m_Options.spin == 0 ? 0 : Pick({0, 360}),
            .spin = Pick({-m_Options.spin, m_Options.spin}),
            .lifetime = Pick(m_Options.lifetime),
        });
    }
}

Vec3 ParticleSystem::PickDirection(bool flat) {
    const float spread = m_Options.spread;
    // In the interface the direction turns about z alone, which keeps it in the plane of the
    // canvas.
    if (flat) return Euler(0, 0, Pick({-spread, spread})) * glm::normalize(m_Options.direction);
    // Picking the cosine evenly, not the angle, spreads directions evenly over the cone instead of
    // crowding its axis. A spread of 60 picks from 0.5 to 1, and 180 from -1 to 1, the full
    // sphere.
    const float ahead = Pick({std::cos(glm::radians(spread)), 1});
    const Vec3 inCone(std::sqrt(Clamp01(1 - ahead * ahead)), 0, ahead);
    return LookRotation(m_Options.direction) * Euler(0, 0, Pick({0, 360})) * inCone;
}

void ParticleSystem::Update() {
    if (!m_Particles.empty()) MoveParticles(Time::Delta());
    if (m_Emitting) EmitSteadily(Time::Delta());
}

void ParticleSystem::MoveParticles(float delta) {
    Vec3 leftBehind(0);
    if (m_Options.trail) {
        // The node's old place seen from its new one: after a move of 2 along x, unturned and
        // unscaled, this is -2 along x, which holds the particles still in the world.
        leftBehind = GetNode().InverseTransformPoint(std::exchange(m_LastPosition, GetNode().Position()));
    }
    // Exponential, so two half steps slow a particle as much as one whole step, whatever the frame
    // rate.
    const float keptSpeed = std::exp(-m_Options.drag * delta);
    for (Particle& particle : m_Particles) {
        particle.velocity = particle.velocity * keptSpeed - Vec3(0, m_Options.gravity * delta, 0);
        particle.position += particle.velocity * delta + leftBehind;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitSteadily(float delta) {
    // The fraction is carried over: a rate of 30 at 60 frames a second owes 0.5 a frame, so one
    // leaves every second frame.
    m_Owed += m_Options.rate * delta;
    const int due = FloorToInt(m_Owed);
    m_Owed -= due;
    Emit(due);
    m_Elapsed += delta;
    if (m_Options.duration > 0 && m_Elapsed >= m_Options.duration) Stop();
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * Lerp(1.f, m_Options.endScale, particle.age / particle.lifetime);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    // Full strength until 65% of the life has passed; at 82.5% it is half.
    return particle.color.WithAlpha(particle.color.a * Clamp01((1 - particle.age / particle.lifetime) / kFadeShare));
}

}  // namespace mg
