/*
 * Finds or makes a sprite's picture in the atlas. Find picks one of a few fixed sizes, reserves a
 * place on a shelf, and queues the texels until TakeUploads hands them over. Places are not given
 * back singly: Clear and Grow drop them all, along with queued uploads, so regions must then be
 * found anew.
 */
#include "engine/render/sprites/SpriteAtlas.h"

#include <algorithm>
#include <array>

#include "engine/render/Sprite.h"

namespace mg {
namespace {

// Few enough that a growing sprite is seldom remade, and close enough that bilinear sampling never skips a texel.
constexpr std::array kLongSides{12, 16, 24, 32, 44, 64, 88, 128, 180, 254, 360, 510, 720, 1022, 1440};
// Sampling between the texels of a picture of just the shown size would blur it.
constexpr float kOversampling = 1.25f;
constexpr int kRing = 1;

float LongSide(Vec2 size) { return std::max(size.x, size.y); }

// Flips the rows and multiplies colour by alpha, rounding to the nearest. The clear ring is part
// of the upload, so sampling at the rim fades out instead of catching a neighbour.
Bitmap ToTexels(const Bitmap& picture) {
    Bitmap texels(picture.width + 2 * kRing, picture.height + 2 * kRing);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* from = picture.At(x, picture.height - 1 - y);
            std::uint8_t* to = texels.At(x + kRing, y + kRing);
            for (int i = 0; i < 3; ++i) to[i] = (from[i] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return texels;
}

}  // namespace

std::optional<SpriteAtlas::Region> SpriteAtlas::Find(const Sprite& sprite, Vec2 shownSize) {
    if (sprite.Size() == Vec2(0)) return std::nullopt;
    // Keyed by the chosen size rather than the shown one, so that nearby sizes share one picture.
    const std::pair key(&sprite, ChooseLongSide(sprite, shownSize));
    if (const auto found = m_Regions.find(key); found != m_Regions.end()) return found->second;

    const Vec2 size = glm::max(glm::round(sprite.Size() * (key.second / LongSide(sprite.Size()))), 1.f);
    const auto corner = Reserve(Int2(size) + 2 * kRing);
    if (!corner) {
        m_Overflowed = true;
        return std::nullopt;
    }
    m_Uploads.push_back({*corner, ToTexels(sprite.Rasterize(size))});
    const Vec2 first = *corner + kRing;
    const Vec2 atlasSize(m_Size);
    return m_Regions[key] = {{first / atlasSize, (first + size) / atlasSize}, size, 1.f / atlasSize};
}

// A sprite of 100 x 50 shown at 40 x 40 needs the larger ratio, 0.8: 100 * 0.8 * 1.25 = 100, which
// picks 128. The search stops short of the last entry, so larger wishes get 1440. Unscalable
// pictures are never enlarged.
int SpriteAtlas::ChooseLongSide(const Sprite& sprite, Vec2 shownSize) const {
    const float ownSide = LongSide(sprite.Size());
    const float wanted = ownSide * LongSide(shownSize / sprite.Size()) * kOversampling * m_Detail;
    const int side = *std::lower_bound(kLongSides.begin(), kLongSides.end() - 1, wanted);
    return sprite.IsScalable() ? side : std::min(side, static_cast<int>(ownSide));
}

std::optional<Int2> SpriteAtlas::Reserve(Int2 size) {
    if (size.x > m_Size.x) return std::nullopt;
    auto shelf = std::ranges::find_if(m_Shelves, [size, width = m_Size.x](const Shelf& candidate) {
        // A picture 20 texels tall accepts shelves of 20 to 30, which limits the height wasted
        // above it.
        const bool snug = size.y <= candidate.height && candidate.height <= size.y + size.y / 2;
        return snug && candidate.used + size.x <= width;
    });
    if (shelf == m_Shelves.end()) {
        const int y = m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
        if (y + size.y > m_Size.y) return std::nullopt;
        shelf = m_Shelves.insert(shelf, {y, size.y, 0});
    }
    return Int2(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

void SpriteAtlas::Clear(float detail) {
    const Int2 size = m_Size;
    *this = {};
    m_Size = size;
    m_Detail = detail;
}

bool SpriteAtlas::Grow() {
    if (m_Size == kLargestSize) return false;
    // From 2048 x 512 the height doubles twice, then the width, then the height again, ending at
    // 4096 x 4096.
    const Int2 size = m_Size.y < m_Size.x ? Int2(m_Size.x, m_Size.y * 2) : Int2(m_Size.x * 2, m_Size.y);
    *this = {};
    m_Size = size;
    return true;
}

}  // namespace mg
