/*
 * Turns linear progress into eased progress. Eased limits the time, returns both ends exactly and
 * picks the curve; the quad, cubic and back curves are mirrored as 1 - f(1 - t) for their Out
 * form.
 */
#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/base/Math.h"

namespace mg {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Square(float t) { return t * t; }
float Cube(float t) { return t * t * t; }

// Dips below 0 before it rises: 0.5 gives 0.25 * (1.351 - 1.702), about -0.088.
float Back(float t) {
    constexpr float kTenPercentOver = 1.70158f;
    return Square(t) * ((kTenPercentOver + 1) * t - kTenPercentOver);
}

// The formula ends near 1.0005 at t = 1, so it relies on Eased to return the exact end.
float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

// A fall and three hops, each half as long as the one before.
float Bounce(float t) {
    // Scaled so that the value meets 1 at x = 1, 2, 2.5 and 2.75; the first hop dips to 0.75 at x
    // = 1.5.
    const float x = t * 2.75f;
    if (x < 1) return Square(x);
    if (x < 2) return Square(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Square(x - 2.25f) + 0.9375f;
    return Square(x - 2.625f) + 0.984375f;
}

float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    // Step depends on this line to reach 1 at the end.
    if (t == 0 || t == 1) return t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return Square(t);
        case Ease::OutQuad: return 1 - Square(1 - t);
        case Ease::InOutQuad: return InOut(Square, t);
        case Ease::InCubic: return Cube(t);
        case Ease::OutCubic: return 1 - Cube(1 - t);
        case Ease::InOutCubic: return InOut(Cube, t);
        case Ease::OutQuint: return 1 - Square(1 - t) * Cube(1 - t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(1 - t);
        case Ease::OutElastic: return Elastic(t);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace mg
