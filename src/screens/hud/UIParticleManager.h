#pragma once

// Plays one-shot effects over the interface, and can move one while it plays.

#include <vector>

#include "core/events/CSingleton.h"
#include "engine/base/Enum.h"

namespace mg {

class ParticleSystem;

MG_ENUM(EParticleType, ArenaRankUpFirework, StarStream);

class UIParticleManager : public CSingleton<UIParticleManager> {
public:
    // Canvas units in one unit of a move.
    static constexpr float kMoveScale = 240;

    static void SpawnParticle(EParticleType particleType);
    static void SpawnParticleMove(EParticleType particleType, Vec3 movePos, float time);

private:
    void Build() override;
    void Update() override;
    void PutMovedEffectBack();

    // The effects' own view, which is shown only while one plays.
    Node* m_Camera = nullptr;
    std::vector<ParticleSystem*> m_ParticleList;
    std::vector<float> m_DeactivateTimeList;
    bool m_HasActiveParticle = false;
    float m_Timer = 0, m_DeactivateTime = 3;

    // The effect that was moved last.
    Node* m_CurrentParticleTransform = nullptr;
    Vec3 m_StartPos{0}, m_TargetPos{0};
    float m_LerpTimer = 0, m_LerpSpeed = 1;
};

}  // namespace mg
