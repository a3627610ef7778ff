#pragma once

// Flat geometry that is ready to draw, cut into as few batches as is worthwhile.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace mg {

enum class QuadKind { Plain, Shape, Picture, Glyph };

// The first four draw one kind each. Mixed draws any, and Masked any through masks, at a higher cost for each pixel.
enum class QuadShader { Plain, Shape, Picture, Glyph, Mixed, Masked, Count };

struct QuadVertex {
    static constexpr int kPictureMasks = 3;

    Vec4 position;
    // Premultiplied, as is the border's colour.
    Vec4 color;
    // From a shape's centre, or in a texture.
    Vec2 point;
    float kind;
    // A shape's softness, a picture's saturation or a glyph's edge.
    float detail;
    // Half the width and height, the corner radius and the border's width.
    Vec4 shape;
    Vec4 borderColor;
    // In the atlas; negative where there is no mask.
    Vec2 maskPoints[kPictureMasks] = {Vec2(-1), Vec2(-1), Vec2(-1)};
    Vec2 maskShapePoint;
    // Half the width and height, the corner radius and the softness; zero where there is no such mask.
    Vec4 maskShape;
};

class QuadList {
public:
    struct Batch {
        QuadShader shader;
        int firstIndex = 0;
        int indexCount = 0;
        // It covers so much that it is not given a dearer shader to take in more.
        bool isLarge = false;
    };

    // The corners of a convex polygon, in order.
    void Add(std::span<const QuadVertex> corners, QuadShader shader);

    const std::vector<QuadVertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    const std::vector<Batch>& Batches() const { return m_Batches; }
    void Clear();

private:
    Batch& BatchFor(QuadShader shader, bool isLarge);

    std::vector<QuadVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
};

}  // namespace mg
