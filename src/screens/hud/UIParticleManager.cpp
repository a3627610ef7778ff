/*
 * Plays ready-made particle effects in a view that is hidden while none is active. SpawnParticle
 * shows the view, restarts the timer and plays an effect; SpawnParticleMove also slides it along.
 * Update does the sliding, and once the time is up it puts the effect back and hides the view. One
 * timer serves all effects, so the latest spawn decides when the view hides.
 */
#include "screens/hud/UIParticleManager.h"

#include "core/ui/kit/Kit.h"
#include "engine/base/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace mg {
namespace {

constexpr float kInstantMoveSpeed = 100;

}  // namespace

void UIParticleManager::Build() {
    using namespace kit;
    m_Camera = Layer(GetNode().AddChild("View"), UILayer::Effects).Hidden();
    const auto add = [this](Vec3 position, float activeTime, ParticleOptions options) {
        Node& node = Stack(m_Camera).At(Anchor::Center).GetNode();
        node.SetLocalPosition(position);
        options.sprite = Sprites::Get("icons/sparkle");
        // Showing the view would otherwise start every effect in it at once.
        options.playOnEnable = false;
        m_ParticleList.push_back(&node.Add<ParticleSystem>(std::move(options)));
        m_DeactivateTimeList.push_back(activeTime);
    };

    // In the order of EParticleType. The stream starts at the upper right corner of a pack in the middle of the screen.
    add({0, 240, 0}, 2,
        {.burst = 90,
         .lifetime = {0.9f, 1.8f},
         .speed = {400, 1300},
         .size = {42, 96},
         .gravity = 700,
         .drag = 1.8f,
         .spin = 240,
         .colors = {Palette::Coins, Palette::Gems, Palette::Fame, kWhite}});
    // Emission for 0.5 plus a life of up to 0.9 ends at 1.4, within the 1.5 that the view stays
    // open.
    add({276, 324, 0}, 1.5f,
        {.rate = 140,
         .duration = 0.5f,
         .lifetime = {0.4f, 0.9f},
         .speed = {120, 480},
         .size = {36, 84},
         .spread = 70,
         .gravity = 600,
         .spin = 300,
         .colors = {Palette::Coins, kWhite},
         .trail = true});
}

void UIParticleManager::SpawnParticle(EParticleType particleType) {
    UIParticleManager& self = *Instance();
    const int index = static_cast<int>(particleType);
    self.m_Camera->SetActive(true);
    self.m_HasActiveParticle = true;
    self.m_Timer = 0;
    self.m_DeactivateTime = self.m_DeactivateTimeList.at(index);
    self.m_ParticleList.at(index)->Play();
}

void UIParticleManager::SpawnParticleMove(EParticleType particleType, Vec3 movePos, float time) {
    UIParticleManager& self = *Instance();
    // Must come before the start position is read: otherwise a move that was cut short would leave
    // the effect displaced for good.
    self.PutMovedEffectBack();
    SpawnParticle(particleType);
    self.m_CurrentParticleTransform = &self.m_ParticleList[static_cast<int>(particleType)]->GetNode();
    self.m_StartPos = self.m_CurrentParticleTransform->LocalPosition();
    self.m_TargetPos = self.m_StartPos + movePos * kMoveScale;
    self.m_LerpTimer = 0;
    // A time of 0.5 gives a speed of 2, so progress reaches 1 after half a second. Zero or less
    // cannot be divided by here and gets the fixed speed, which arrives in 0.01 s.
    self.m_LerpSpeed = time > 0 ? 1 / time : kInstantMoveSpeed;
}

void UIParticleManager::Update() {
    if (!m_HasActiveParticle) return;
    if (m_CurrentParticleTransform) {
        m_LerpTimer += Time::Delta() * m_LerpSpeed;
        m_CurrentParticleTransform->SetLocalPosition(Lerp(m_StartPos, m_TargetPos, m_LerpTimer));
    }
    m_Timer += Time::Delta();
    if (m_Timer < m_DeactivateTime) return;
    PutMovedEffectBack();
    m_HasActiveParticle = false;
    m_Camera->SetActive(false);
}

void UIParticleManager::PutMovedEffectBack() {
    // The exchange clears the pointer, so a second call does nothing.
    if (Node* moved = std::exchange(m_CurrentParticleTransform, nullptr)) moved->SetLocalPosition(m_StartPos);
}

}  // namespace mg
