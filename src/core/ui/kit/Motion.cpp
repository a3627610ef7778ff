#include "core/ui/kit/Motion.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace mg::kit {
namespace {

constexpr float kEntranceSeconds = 0.2f;
constexpr float kPulseRadiansPerSecond = 5;

// From 0 to 1 over the entrance, going a little too far on the way.
float Spring(float secondsShown) {
    constexpr float kOvershoot = 1.7f;
    const float left = Clamp01(secondsShown / kEntranceSeconds) - 1;
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

}  // namespace

void Motion::Restart() {
    m_SecondsShown = 0;
    Apply(0);
}

void Motion::Update() {
    m_SecondsShown += Time::Delta();
    Apply(m_SecondsShown);
}

void PopIn::Apply(float secondsShown) { GetNode().SetLocalScale(glm::mix(m_FromScale, 1.f, Spring(secondsShown))); }

void SlideIn::Apply(float secondsShown) { GetNode().SetLocalPosition({0, m_Distance * (Spring(secondsShown) - 1), 0}); }

void Pulse::Apply(float secondsShown) {
    GetNode().SetLocalScale(1 + m_Amount * std::sin(secondsShown * kPulseRadiansPerSecond));
}

void Spin::Apply(float secondsShown) { GetNode().SetLocalRotation(Euler(0, 0, -m_DegreesPerSecond * secondsShown)); }

}  // namespace mg::kit
