#pragma once

// Reading and making small pictures, for tests that judge drawing by its pixels.

#include <gmock/gmock.h>

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Bitmap.h"

namespace mg {

// Counted from the bottom left, as 0xRRGGBB.
inline std::uint32_t PixelAt(const Bitmap& picture, Vec2 point) {
    const std::uint8_t* pixel = picture.At(ToInt(point.x), picture.height - 1 - ToInt(point.y));
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

MATCHER_P(IsAbout, rgb, fmt::format("is about #{:06X}", rgb)) {
    constexpr int kTolerance = 3;
    *result_listener << fmt::format("#{:06X}", arg);
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 255) - static_cast<int>(rgb >> shift & 255)) <= kTolerance;
    });
}

// A square sprite in four colours: top left, top right, bottom left, bottom right.
inline const Sprite* Quartered(std::string_view name, std::array<Color, 4> quarters, int side = 64) {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Color color = quarters[y * 2 / side * 2 + x * 2 / side];
            const Vec4 bytes = Vec4(color.r, color.g, color.b, color.a) * 255.f;
            std::copy_n(&bytes.x, Bitmap::kChannels, bitmap.At(x, y));
        }
    }
    return Sprites::FromPng(name, bitmap.EncodePng());
}

}  // namespace mg
