/*
 * Gathers convex polygons into shared vertex and index lists. Each one either extends the last
 * batch or opens a new one. Earlier batches are not reopened, so polygons keep the order in which
 * they were added.
 */
#include "engine/render/paint/QuadList.h"

#include <algorithm>

namespace mg {
namespace {

// From this share of the screen on, a polygon's cheapest shader saves more than a draw call costs.
constexpr float kLargeShare = 0.08f;

float ShareOfScreen(std::span<const QuadVertex> corners) {
    Vec2 low(1), high(-1);
    for (const QuadVertex& corner : corners) {
        const Vec2 point = glm::clamp(Vec2(corner.position) / corner.position.w, -1.f, 1.f);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const Vec2 share = (high - low) / 2.f;
    return share.x * share.y;
}

// Relies on the order of QuadShader: Plain with Glyph gives Mixed, and Masked with anything gives
// Masked.
QuadShader ShaderForBoth(QuadShader a, QuadShader b) { return a == b ? a : std::max({a, b, QuadShader::Mixed}); }

}  // namespace

void QuadList::Add(std::span<const QuadVertex> corners, QuadShader shader) {
    if (corners.size() < 3) return;
    // Must come before the indices are added, as a new batch starts at the current end of
    // m_Indices.
    Batch& batch = BatchFor(shader, ShareOfScreen(corners) >= kLargeShare);
    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        m_Indices.insert(m_Indices.end(), {first, first + i - 1, first + i});
    batch.indexCount = static_cast<int>(m_Indices.size()) - batch.firstIndex;
}

QuadList::Batch& QuadList::BatchFor(QuadShader shader, bool isLarge) {
    if (!m_Batches.empty()) {
        Batch& last = m_Batches.back();
        const QuadShader both = ShaderForBoth(last.shader, shader);
        // A large side must keep its own shader. A large Plain batch refuses a small Glyph, which
        // would make it Mixed; a small one accepts.
        if ((both == last.shader || !last.isLarge) && (both == shader || !isLarge)) {
            last.shader = both;
            last.isLarge |= isLarge;
            return last;
        }
    }
    return m_Batches.emplace_back(Batch{shader, static_cast<int>(m_Indices.size()), 0, isLarge});
}

void QuadList::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
    m_Batches.clear();
}

}  // namespace mg
