/*
 * Draws a model into a small picture on the CPU. The triangles of its mesh and parts are turned,
 * lit and put opaque first, then scaled to fit the square. They are filled against a depth buffer
 * at twice the asked size, outlined, and averaged down, which smooths the edges. Colours stay
 * unpremultiplied throughout.
 */
#include "engine/render/sprites/ModelIcon.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/render/Lighting.h"
#include "engine/render/Model.h"
#include "engine/render/sprites/Resize.h"

namespace mg {
namespace {

constexpr float kViewPitch = 24;
constexpr float kViewYaw = -30;
constexpr int kSamplesPerPixel = 2;
// Shares of the icon's side.
constexpr float kMargin = 0.03f;
constexpr float kOutlineWidth = 0.012f;
constexpr int kOutlineDirections = 12;
constexpr Color kOutlineColor = Color::Hex(0x2E2A47);

struct Corner {
    // Pixels from the top left, and depth.
    Vec3 position;
    Vec4 color;
};
using Triangle = std::array<Corner, 3>;

// Turns the model by the inverse of the view's rotation instead of moving a camera. The projection
// is parallel, so x and y need no division by depth. Light falls on the unturned normal, and so
// stays fixed to the model.
void AppendTriangles(const Mesh* mesh, Vec3 offset, std::vector<Triangle>& triangles) {
    if (!mesh) return;
    const glm::mat3 toView = glm::mat3_cast(glm::conjugate(Euler(kViewPitch, kViewYaw, 0)));
    const auto corner = [&](std::size_t index) {
        const Vertex vertex = mesh->VertexAt(mesh->Indices()[index]);
        const Vec3 lit = Vec3(vertex.color.r, vertex.color.g, vertex.color.b) * Lighting::On(vertex.normal);
        // Picture rows run downwards, hence the flipped y. The cap keeps strong light from
        // overflowing a byte in Blend.
        return Corner{toView * (vertex.position + offset) * Vec3(1, -1, 1), {glm::min(lit, 1.f), vertex.color.a}};
    };
    for (std::size_t i = 0; i + 2 < mesh->Indices().size(); i += 3) {
        triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
    }
}

// The longer of width and height fills 94% of the side: of 512 samples it takes 481, leaving 15
// free at each end, enough for the outline. The tiny floor prevents a division by zero.
void FitIntoSquare(std::vector<Triangle>& triangles, float side) {
    Bounds bounds;
    for (const Triangle& triangle : triangles) {
        for (const Corner& corner : triangle) bounds.Include(corner.position);
    }
    const float scale = side * (1 - 2 * kMargin) / std::max({bounds.Size().x, bounds.Size().y, 1e-6f});
    for (Triangle& triangle : triangles) {
        for (Corner& corner : triangle) corner.position = (corner.position - bounds.Center()) * scale + side / 2;
    }
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Lays `over` on a pixel; neither is premultiplied.
void Blend(Vec4 over, std::uint8_t* pixel) {
    // On a clear pixel `under` is 0 and the new colour is kept whole. Half-clear glass on an
    // opaque pixel gives 0.5 + 0.5 = 1, an even mix.
    const float under = pixel[3] / 255.f * (1 - over.a), alpha = over.a + under;
    if (alpha <= 0) return;
    for (int i = 0; i < 3; ++i) pixel[i] = (over[i] * 255 * over.a + pixel[i] * under) / alpha + 0.5f;
    pixel[3] = alpha * 255 + 0.5f;
}

void Fill(const Triangle& triangle, Bitmap& picture, std::vector<float>& depths) {
    const auto& [a, b, c] = triangle;
    const Vec2 pa = a.position, pb = b.position, pc = c.position;
    const float area = Cross(pb - pa, pc - pa);
    // Zero or less means that the triangle is seen edge-on or from behind.
    if (area <= 0) return;
    const Int2 low = glm::max(Int2(glm::min(pa, glm::min(pb, pc))), 0);
    const Int2 high = glm::min(Int2(glm::max(pa, glm::max(pb, pc))), picture.width - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 p(x + 0.5f, y + 0.5f);
            // Each product is twice the area between the pixel's centre and the side opposite one
            // corner. Inside the triangle none is negative, and divided by the whole they are the
            // corners' weights.
            Vec3 share(Cross(pb - p, pc - p), Cross(pc - p, pa - p), Cross(pa - p, pb - p));
            if (share.x < 0 || share.y < 0 || share.z < 0) continue;
            share /= area;
            const float depth = glm::dot(share, Vec3(a.position.z, b.position.z, c.position.z));
            float& nearest = depths[y * picture.width + x];
            if (depth > nearest) continue;
            // Glass leaves the depth alone, so that glass filled later still shows behind it.
            if (a.color.a >= 1) nearest = depth;
            Blend(a.color * share.x + b.color * share.y + c.color * share.z, picture.At(x, y));
        }
    }
}

// Pale models would otherwise melt into the pale panels.
void AddOutline(Bitmap& picture) {
    const int side = picture.width;
    std::array<Int2, kOutlineDirections> reach;
    for (int i = 0; i < kOutlineDirections; ++i) {
        const float angle = glm::two_pi<float>() * i / kOutlineDirections;
        // For an icon of 256 pixels, 512 samples * 0.012 rounds to 6 samples, or 3 pixels once
        // averaged down.
        reach[i] = glm::round(Vec2(std::cos(angle), std::sin(angle)) * (kOutlineWidth * side));
    }
    // Coverage is read from a copy, or the outline would grow from its own pixels.
    const Bitmap plain = picture;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const auto isCovered = [&](Int2 offset) {
                return plain.At(Clamp(x + offset.x, 0, side - 1), Clamp(y + offset.y, 0, side - 1))[3] > 0;
            };
            if (isCovered({0, 0}) || std::ranges::none_of(reach, isCovered)) continue;
            Blend({kOutlineColor.r, kOutlineColor.g, kOutlineColor.b, 1}, picture.At(x, y));
        }
    }
}

}  // namespace

Bitmap DrawModelIcon(const Model& model, int side) {
    std::vector<Triangle> triangles;
    AppendTriangles(model.mesh, Vec3(0), triangles);
    for (const ModelPart& part : model.parts) AppendTriangles(part.mesh, part.pivot, triangles);
    // Glass goes last, over what stands behind it.
    std::ranges::stable_partition(triangles, [](const Triangle& triangle) { return triangle[0].color.a >= 1; });

    const int samples = side * kSamplesPerPixel;
    FitIntoSquare(triangles, samples);
    Bitmap picture(samples, samples);
    std::vector<float> depths(samples * samples, std::numeric_limits<float>::max());
    for (const Triangle& triangle : triangles) Fill(triangle, picture, depths);
    AddOutline(picture);
    return Resize(picture, Int2(side));
}

}  // namespace mg
