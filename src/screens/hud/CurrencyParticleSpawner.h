#pragma once

// One currency's flying icons: they burst from a point, drift, and home in on the counter. The icons are a fixed pool.
// Positions and velocities are in screen pixels.

#include <vector>

#include "core/events/CurrencyEvents.h"
#include "engine/scene/Node.h"

namespace mg {

class CurrencyParticleSpawner final : public Component {
public:
    explicit CurrencyParticleSpawner(ECurrencyType currencyType) : m_CurrencyType(currencyType) {}

    // Hides what is left of the burst before.
    void StartBurst(int burstCount);
    void StartGoToTarget();
    // Each range is a minimum and a maximum, in pixels of a screen 1920 high.
    void AddRandomVelocity(int index, Vec2 randomVelocityRangeX, Vec2 randomVelocityRangeY);
    void OverrideStartEndPos(Node& startPos, Node& endPos, float scale);

    Handle<Node> m_TargetPosObject;

private:
    enum class Phase { Idle, Bursting, GoingToTarget };

    struct FlyingIcon {
        Node* node = nullptr;
        Vec2 position{0}, velocity{0}, targetVelocity{0};

        void MoveTo(Vec2 point);
    };

    void Build() override;
    void Update() override;
    void StepBurst(float delta);
    void StepHoming(float delta);

    ECurrencyType m_CurrencyType;
    Handle<Node> m_SpawnStartPos;
    std::vector<FlyingIcon> m_IconList;
    Phase m_Phase = Phase::Idle;
    int m_BurstCount = 0;
    float m_Timer = 0;
    Vec2 m_TargetFinalPos{0};
    // How fast the icons close in, and how fast that speed itself grows.
    float m_CurrentVelocityLerpSpeed = 0;
    float m_GoToFinalPosVelocity = 0;
};

}  // namespace mg
