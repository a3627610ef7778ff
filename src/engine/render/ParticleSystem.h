#pragma once

// Sparks, confetti and puffs. Under a canvas it is drawn in its place in the interface and measures in canvas units;
// anywhere else it is drawn in the world, facing the camera. It has a generator of its own, so effects never
// disturb the game's chance.
//
//     node.Add<ParticleSystem>(ParticleOptions{.burst = 30, .speed = {300, 700}, .size = {20, 40}, .gravity = 900});

#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"

namespace mg {

class Sprite;

struct FloatRange {
    float low = 0, high = 0;
};

struct ParticleOptions {
    // Null is a round dot.
    const Sprite* sprite = nullptr;
    // How many leave at once on Play, and how many follow each second.
    int burst = 0;
    float rate = 0;
    // Seconds for which they follow; 0 is until Stop.
    float duration = 0;
    FloatRange lifetime{0.6f, 1};
    FloatRange speed{1, 2};
    FloatRange size{0.1f, 0.2f};
    // The size at the end of life, as a share of the first.
    float endScale = 0.3f;
    // They leave within `spread` degrees of `direction`; 180 is every way.
    Vec3 direction{0, 1, 0};
    float spread = 180;
    // Half the size of the box in which they start.
    Vec3 area{0};
    float gravity = 0;
    // How quickly they slow down, per second.
    float drag = 0;
    // The fastest turn, in degrees a second.
    float spin = 0;
    // Each takes one of these.
    std::vector<Color> colors{kWhite};
    bool additive = false;
    // They stay behind when the node moves.
    bool trail = false;
    // Plays from the start whenever the node is shown.
    bool playOnEnable = true;
};

struct Particle {
    // In the node's space.
    Vec3 position{0};
    Vec3 velocity{0};
    Color color;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
};

class ParticleSystem : public Component {
public:
    explicit ParticleSystem(ParticleOptions options = {});

    void Play();
    // No more leave; those under way live on.
    void Stop() { m_Emitting = false; }
    void Clear() { m_Particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }

    std::span<const Particle> Particles() const { return m_Particles; }
    // How a particle looks at its age.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    ParticleOptions m_Options;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    UpdateOrder Order() const override { return UpdateOrder::Late; }

    void MoveParticles(float delta);
    void EmitSteadily(float delta);
    Vec3 PickDirection(bool flat);
    float Pick(FloatRange range) { return m_Generator.Range(range.low, range.high); }

    std::vector<Particle> m_Particles;
    Generator m_Generator;
    Vec3 m_LastPosition{0};
    float m_Elapsed = 0;
    float m_Owed = 0;
    bool m_Emitting = false;
};

}  // namespace mg
