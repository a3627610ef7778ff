#pragma once

// The one warm light and the cool fill, shared by the world and the icons of models. A face that looks up shows its
// own colour.

#include "engine/base/Math.h"

namespace mg::Lighting {

inline const Vec3 kAmbient{0.63f, 0.62f, 0.65f};
inline const Vec3 kToSun = glm::normalize(Vec3(-0.15f, 0.76f, -0.63f));
inline const Vec3 kSunColor{0.47f, 0.46f, 0.4f};
inline const Vec3 kToFill = glm::normalize(Vec3(0.9f, 0.2f, 0.15f));
inline const Vec3 kFillColor{0.12f, 0.14f, 0.19f};

inline Vec3 On(Vec3 normal) {
    return kAmbient + kSunColor * Clamp01(glm::dot(normal, kToSun)) + kFillColor * Clamp01(glm::dot(normal, kToFill));
}

}  // namespace mg::Lighting
