/*
 * Resamples a picture by area. Because the grid is regular, the overlaps are worked out once per
 * column and once per row, and their products weight the old pixels under each new one.
 */
#include "engine/render/sprites/Resize.h"

#include <algorithm>
#include <vector>

namespace mg {
namespace {

struct Tap {
    int source;
    float weight;
};

// For each new pixel along one axis, the old pixels under it.
std::vector<std::vector<Tap>> Taps(int from, int to) {
    std::vector<std::vector<Tap>> taps(to);
    const float step = static_cast<float>(from) / to;
    for (int target = 0; target < to; ++target) {
        // The weights are shares of the new pixel's width. From 5 pixels to 2, the first covers 0
        // to 2.5 and takes 0.4, 0.4 and 0.2 of the first three.
        const float begin = target * step, end = begin + step;
        for (int source = static_cast<int>(begin); source < end && source < from; ++source) {
            taps[target].push_back(
                {source, (std::min<float>(end, source + 1) - std::max<float>(begin, source)) / step});
        }
    }
    return taps;
}

}  // namespace

Bitmap Resize(const Bitmap& source, Int2 size) {
    if (size == Int2(source.width, source.height)) return source;
    Bitmap result(size.x, size.y);
    if (source.IsEmpty()) return result;

    const auto columns = Taps(source.width, size.x), rows = Taps(source.height, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Vec4 sum(0);
            for (const Tap& row : rows[y]) {
                for (const Tap& column : columns[x]) {
                    const std::uint8_t* pixel = source.At(column.source, row.source);
                    sum += Vec4(pixel[0], pixel[1], pixel[2], 1) * (pixel[3] * row.weight * column.weight);
                }
            }
            // A wholly clear area has no colour to recover, and would divide by zero.
            if (sum.a == 0) continue;
            // Dividing by the summed alpha undoes the weighting. The half rounds, as the copy to
            // bytes cuts off fractions.
            const Vec4 mean = glm::min(Vec4(Vec3(sum) / sum.a, sum.a) + 0.5f, 255.f);
            std::copy_n(&mean.x, Bitmap::kChannels, result.At(x, y));
        }
    }
    return result;
}

}  // namespace mg
