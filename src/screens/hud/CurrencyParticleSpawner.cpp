/*
 * Runs a pool of icons through a small state machine that Update drives. StartBurst puts icons at
 * the start point with random velocities. After a short wait StartGoToTarget fixes the end point,
 * and the icons home in on it until they land or the time runs out. Each icon keeps its own
 * position and velocity, and MoveTo passes the position on to the node. An icon that lands is
 * reported to CurrencyParticleSpawnerManager. m_TargetPosObject must be set before a burst begins
 * to home.
 */
#include "screens/hud/CurrencyParticleSpawner.h"

#include "core/audio/SoundManager.h"
#include "core/ui/kit/Kit.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "screens/hud/CurrencyParticleSpawnerManager.h"

namespace mg {
namespace {

constexpr int kPoolSize = 30;

// Short enough for the first icons to land as the counters start to move.
constexpr float kWaitTimeAfterBurst = 0.55f;
const Vec2 kRandomBurstVelocityRangeX{-1200, 1200};
const Vec2 kRandomBurstVelocityRangeY{-900, 1300};
constexpr float kBurstVelocityLerpSpeed = 10;
constexpr float kBurstDecelerationRate = 0.1f;
constexpr float kBurstFallOffSpeed = 5;

constexpr float kHomingSeconds = 10;
constexpr float kGoToFinalPosTargetLerpSpeed = 4;
constexpr float kGoToFinalPosStartVelocity = 0.01f;
constexpr float kGoToFinalPosAcceleration = 5;
constexpr float kGoToFinalPosMaxVelocity = 100;
// How much faster each icon homes than the one before.
constexpr float kVariant = 0.12f;
constexpr float kHideDistance = 10;

}  // namespace

// The steps compute from `position` and do not read the node back, so an icon must be moved
// through here or the two part ways.
void CurrencyParticleSpawner::FlyingIcon::MoveTo(Vec2 point) {
    position = point;
    node->SetPosition(Vec3(point, 0));
}

void CurrencyParticleSpawner::Build() {
    using namespace kit;
    m_SpawnStartPos = &Stack(GetNode()).At(Anchor::Center).GetNode();
    const std::string_view sprite = CurrencySprite(static_cast<Currency>(m_CurrencyType));
    for (int i = 0; i < kPoolSize; ++i) {
        m_IconList.push_back({Icon(GetNode(), sprite, 96).At(Anchor::Center).Named("FlyingIcon").Hidden()});
    }
}

void CurrencyParticleSpawner::StartBurst(int burstCount) {
    SoundManager::PlayAudio("SFX_Popup");
    SoundManager::PlayAudio("SFX_CoinSpawn");
    // A burst of 45 is cut to the 30 icons of the pool. A negative count must not get here,
    // because StepBurst uses it as a length.
    m_BurstCount = std::min(burstCount, kPoolSize);
    m_Timer = 0;
    m_Phase = Phase::Bursting;
    for (int i = 0; i < kPoolSize; ++i) {
        m_IconList[i].node->SetActive(i < m_BurstCount);
        if (i >= m_BurstCount) continue;
        m_IconList[i].MoveTo(m_SpawnStartPos->Position());
        AddRandomVelocity(i, kRandomBurstVelocityRangeX, kRandomBurstVelocityRangeY);
    }
}

void CurrencyParticleSpawner::AddRandomVelocity(int index, Vec2 randomVelocityRangeX, Vec2 randomVelocityRangeY) {
    const float screenRatio = Canvas::kHeight / Screen::Height();
    const float x = Random::Range(randomVelocityRangeX[0], randomVelocityRangeX[1]);
    const float y = Random::Range(randomVelocityRangeY[0], randomVelocityRangeY[1]);
    FlyingIcon& icon = m_IconList.at(index);
    // On a screen half as high as the canvas the ratio is 2, which halves the velocity, so the
    // burst covers the same share of the screen.
    icon.velocity = icon.targetVelocity = Vec2(x, y) / screenRatio;
}

void CurrencyParticleSpawner::StartGoToTarget() {
    m_TargetFinalPos = m_TargetPosObject->Position();
    m_Timer = m_CurrentVelocityLerpSpeed = 0;
    m_GoToFinalPosVelocity = kGoToFinalPosStartVelocity;
    m_Phase = Phase::GoingToTarget;
}

void CurrencyParticleSpawner::OverrideStartEndPos(Node& startPos, Node& endPos, float scale) {
    m_SpawnStartPos = startPos;
    m_TargetPosObject = endPos;
    // Set at once for icons that are homing already. For a later flight StartGoToTarget reads the
    // node again.
    m_TargetFinalPos = endPos.Position();
    for (FlyingIcon& icon : m_IconList) {
        icon.MoveTo(startPos.Position());
        icon.node->SetLocalScale(scale);
    }
}

void CurrencyParticleSpawner::Update() {
    if (m_Phase == Phase::Idle) return;
    m_Timer += Time::Delta();
    if (m_Phase == Phase::Bursting && m_Timer > kWaitTimeAfterBurst) StartGoToTarget();

    if (m_Phase == Phase::Bursting) {
        StepBurst(Time::Delta());
    } else if (m_Timer <= kHomingSeconds) {
        StepHoming(Time::Delta());
    } else {
        m_Phase = Phase::Idle;
    }
}

void CurrencyParticleSpawner::StepBurst(float delta) {
    for (FlyingIcon& icon : std::span(m_IconList).first(m_BurstCount)) {
        icon.velocity = Lerp(icon.velocity, icon.targetVelocity, delta * kBurstVelocityLerpSpeed);
        icon.MoveTo(icon.position + icon.velocity * delta);
        icon.targetVelocity -= icon.targetVelocity * kBurstDecelerationRate;
    }
}

void CurrencyParticleSpawner::StepHoming(float delta) {
    m_GoToFinalPosVelocity = std::min(m_GoToFinalPosVelocity * kGoToFinalPosAcceleration, kGoToFinalPosMaxVelocity);
    m_CurrentVelocityLerpSpeed =
        Lerp(m_CurrentVelocityLerpSpeed, kGoToFinalPosTargetLerpSpeed, delta * m_GoToFinalPosVelocity);
    for (int i = 0; i < m_BurstCount; ++i) {
        FlyingIcon& icon = m_IconList[i];
        // A hidden icon has landed. Skipping it keeps its arrival from being reported twice.
        if (!icon.node->IsActiveSelf()) continue;
        icon.velocity = Lerp(icon.velocity, Vec2(0), delta * kBurstFallOffSpeed);
        // Icon 0 is pulled with a factor of 1, icon 10 with 2.2 and icon 29 with 4.48, which
        // spreads out the landings.
        const float pull = delta * m_CurrentVelocityLerpSpeed * (kVariant * i + 1);
        icon.MoveTo(Lerp(icon.position, m_TargetFinalPos, pull) + icon.velocity * delta);
        if (glm::distance(icon.position, m_TargetFinalPos) >= kHideDistance) continue;

        icon.MoveTo(m_TargetFinalPos);
        icon.node->SetActive(false);
        CurrencyParticleSpawnerManager::ReachedDestination(m_CurrencyType);
    }
}

}  // namespace mg
