/*
 * Draws each model's sprite as a square icon and copies the icons into one nearly square grid.
 */
#include "content/ModelSheet.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace mg {
namespace {

constexpr int kIconSide = 224;

}  // namespace

Bitmap DrawModelSheet(std::span<const std::string> models) {
    const int count = std::ssize(models);
    // Ten models give 4 columns and (10 + 3) / 4 = 3 rows, the last one partly empty.
    const int columns = CeilToInt(std::sqrt(count));
    Bitmap sheet(columns * kIconSide, (count + columns - 1) / columns * kIconSide);
    for (int i = 0; i < count; ++i) {
        const Bitmap icon = Sprites::Get("model/" + models[i])->Rasterize(Int2(kIconSide));
        const Int2 corner = Int2(i % columns, i / columns) * kIconSide;
        // Copied row by row, because a row of the sheet is wider than an icon.
        for (int y = 0; y < kIconSide; ++y) {
            std::copy_n(icon.At(0, y), kIconSide * Bitmap::kChannels, sheet.At(corner.x, corner.y + y));
        }
    }
    return sheet;
}

}  // namespace mg
