#pragma once

// Places sprites in one large texture, each made at about the size at which it is shown. That keeps them crisp without
// mipmaps, and lets any mix of them be one draw call. The texture starts at a sixteenth of its largest size, which
// holds what the full shop shows, also zoomed all the way out. When it is full it is emptied for the sprites that are
// still shown, and it grows, first in height and then in width, only when those do not fit.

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
    static constexpr Int2 kFirstSize{2048, 512}, kLargestSize{4096, 4096};

    struct Region {
        // `uv.min` belongs to the picture's bottom left. A ring of clear texels lies around it.
        Rect uv;
        Vec2 texels;
        // The width and height of one texel in `uv`.
        Vec2 texel;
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
    // Empties it at twice the size and full detail; false at the largest size, which stays as it was.
    bool Grow();
    Int2 Size() const { return m_Size; }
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
    Int2 m_Size = kFirstSize;
    float m_Detail = 1;
    bool m_Overflowed = false;
};

}  // namespace mg
