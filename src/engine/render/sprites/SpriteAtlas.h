#pragma once

// Places sprites in one large texture, each made at about the size at which it is shown. That keeps them crisp without
// mipmaps, and lets any mix of them be one draw call. The texture starts at a quarter of its largest size, which holds
// what a shop shows, and grows once the sprites of a frame do not fit.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/storage/Bitmap.h"

namespace mg {

class Sprite;

class SpriteAtlas {
public:
    static constexpr int kFirstSide = 2048, kLargestSide = 4096;

    struct Region {
        // `uv.min` belongs to the picture's bottom left. A ring of clear texels lies around it.
        Rect uv;
        Vec2 texels;
        // The width of one texel in `uv`.
        float texel;
    };
    struct Upload {
        Int2 corner;
        // Premultiplied, bottom row first.
        Bitmap texels;
    };

    // `shownSize` is in screen pixels. Nothing for a missing sprite, and when the atlas is full.
    std::optional<Region> Find(const Sprite& sprite, Vec2 shownSize);
    bool HasOverflowed() const { return m_Overflowed; }
    // Spoils the regions found before. A `detail` below 1 makes the pictures smaller from here on.
    void Clear(float detail);
    // Empties it at twice the side and full detail; false at the largest side, which stays as it was.
    bool Grow();
    int Side() const { return m_Side; }
    std::vector<Upload> TakeUploads() { return std::exchange(m_Uploads, {}); }

private:
    struct Shelf {
        int y, height, used;
    };

    int ChooseLongSide(const Sprite& sprite, Vec2 shownSize) const;
    std::optional<Int2> Reserve(Int2 size);

    std::map<std::pair<const Sprite*, int>, Region> m_Regions;
    std::vector<Shelf> m_Shelves;
    std::vector<Upload> m_Uploads;
    int m_Side = kFirstSide;
    float m_Detail = 1;
    bool m_Overflowed = false;
};

}  // namespace mg
