/*
 * Mirrors the sprite and glyph atlases in two textures and draws lists of quads as batches of
 * triangles, compiling one shader source into a variant for each QuadShader value that comes up.
 * Uploads have to come before the draws that refer to the new texels, since a draw samples what
 * the textures hold at that moment. Draw fills the two streams once per list, then issues one call
 * per batch in list order. Programs are linked on first use and kept, so a new row count of the
 * glyph texture has to be passed on to those that exist already.
 */
#include "engine/render/gl/QuadPass.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/text/GlyphAtlas.h"

namespace mg {
namespace {

// Each texture stays bound to a unit of its own. The uploads only switch the active unit and write
// to whatever 2D texture is bound there, so nothing else may leave another one bound to units 0 or
// 1.
constexpr int kSpriteUnit = 0;
constexpr int kGlyphUnit = 1;

// The attributes are the members of QuadVertex, four floats at a time.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec4 inPointKindDetail;
layout(location = 3) in vec4 inShape;
layout(location = 4) in vec4 inBorderColor;
layout(location = 5) in vec4 inInnerMasks;
layout(location = 6) in vec4 inOuterMasks;
layout(location = 7) in vec4 inMaskShape;
out vec4 color, innerMasks, outerMasks;
out vec2 point;
flat out vec2 kindAndDetail;
flat out vec4 shape, borderColor, maskShape;

void main() {
    gl_Position = inPosition;
    color = inColor;
    point = inPointKindDetail.xy;
    kindAndDetail = inPointKindDetail.zw;
    shape = inShape;
    borderColor = inBorderColor;
    innerMasks = inInnerMasks;
    outerMasks = inOuterMasks;
    maskShape = inMaskShape;
})";

// SHADER is a QuadShader, and GLYPH_SLOPE how much a glyph's distance value changes across the whole atlas.
constexpr std::string_view kFragmentShader = R"(
const int kPlain = 0, kShape = 1, kPicture = 2, kGlyph = 3, kMixed = 4, kMasked = 5;
uniform sampler2D sprites, glyphs;
// The glyphs' texture has kSize / glyphRowShare rows, while their coordinates count in kSize both ways.
uniform float glyphRowShare;
in vec4 color, innerMasks, outerMasks;
in vec2 point;
flat in vec2 kindAndDetail;
flat in vec4 shape, borderColor, maskShape;
out vec4 pixel;

float PixelSize(vec2 p) { return length(vec4(dFdx(p), dFdy(p))) * sqrt(0.5); }

float DistanceOutside(vec2 p, vec3 outline) {
    vec2 q = abs(p) - outline.xy + outline.z;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - outline.z;
}

float Coverage(float outside, float pixelSize, float softness) {
    float t = clamp(0.5 - outside / max(pixelSize, 2.0 * softness), 0.0, 1.0);
    return softness > 0.0 ? t * t * (3.0 - 2.0 * t) : t;
}

vec4 Shape(float pixelSize, float softness) {
    float outside = DistanceOutside(point, shape.xyz);
    float fill = shape.w > 0.0 ? clamp(0.5 - (outside + shape.w) / pixelSize, 0.0, 1.0) : 1.0;
    return mix(borderColor + color * (1.0 - borderColor.a), color, fill) * Coverage(outside, pixelSize, softness);
}

vec4 Picture(float saturation) {
    vec4 texel = textureLod(sprites, point, 0.0);
    return color * vec4(mix(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.rgb, saturation), texel.a);
}

vec4 Glyph(float pixelSize, float edge) {
    // Tiny text has a ramp wider than the distance field, which would tint the whole quad.
    float ramp = min(pixelSize * GLYPH_SLOPE, 2.0 * edge);
    float distance = textureLod(glyphs, vec2(point.x, point.y * glyphRowShare), 0.0).r;
    return color * clamp((distance - edge) / ramp + 0.5, 0.0, 1.0);
}

float PictureMask(vec2 uv) {
    if (uv.x < 0.0) return 1.0;
    return textureLod(sprites, uv, 0.0).a;
}

float ShapeMask(vec2 p) {
    float coverage = Coverage(DistanceOutside(p, maskShape.xyz), PixelSize(p), maskShape.w);
    return maskShape.x > 0.0 ? coverage : 1.0;
}

void main() {
    int kind = SHADER < kMixed ? SHADER : int(kindAndDetail.x);
    float pixelSize = PixelSize(point);
    pixel = color;
    if (kind == kShape) pixel = Shape(pixelSize, kindAndDetail.y);
    if (kind == kPicture) pixel = Picture(kindAndDetail.y);
    if (kind == kGlyph) pixel = Glyph(pixelSize, kindAndDetail.y);
    if (SHADER == kMasked) {
        pixel *= PictureMask(innerMasks.xy) * PictureMask(innerMasks.zw) * PictureMask(outerMasks.xy);
        pixel *= ShapeMask(outerMasks.zw);
    }
})";

}  // namespace

// Needs a current GL context. The unpack alignment is context-wide state: with GL's default of 4,
// a glyph 5 texels wide would have its second row read from byte 8 instead of byte 5.
QuadPass::QuadPass(RenderStats& stats) : m_Stats(stats) {
    // Glyphs come in rows of any length.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void QuadPass::BeginFrame() {
    m_Vertices.BeginFrame();
    m_Indices.BeginFrame();
}

// A new texture has none of the old texels, so after a change of size the atlas's pending uploads
// have to cover everything still in use.
void QuadPass::Upload(SpriteAtlas& sprites) {
    if (sprites.Size() != m_SpriteSize) {
        // On the first call the name is still 0, which glDeleteTextures ignores.
        glDeleteTextures(1, &m_SpriteTexture);
        m_SpriteSize = sprites.Size();
        m_SpriteTexture = gl::MakeTexture(kSpriteUnit, GL_RGBA8, m_SpriteSize);
    }
    glActiveTexture(GL_TEXTURE0 + kSpriteUnit);
    for (const auto& [corner, texels] : sprites.TakeUploads()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, texels.width, texels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        texels.pixels.data());
    }
}

void QuadPass::Upload(GlyphAtlas& glyphs) {
    // The count is stored before the programs are updated, because SetGlyphRows reads it from the
    // member.
    if (glyphs.Rows() != m_GlyphRows) {
        glDeleteTextures(1, &m_GlyphTexture);
        m_GlyphRows = glyphs.Rows();
        m_GlyphTexture = gl::MakeTexture(kGlyphUnit, GL_R8, {GlyphAtlas::kSize, m_GlyphRows});
        ClearGlyphs(m_GlyphRows);
        // These still hold the share for the old row count and would sample glyphs at the wrong
        // height. Variants linked later get the share in ProgramFor.
        for (const GLuint program : m_Programs) {
            if (program) SetGlyphRows(program);
        }
    }
    glActiveTexture(GL_TEXTURE0 + kGlyphUnit);
    for (const auto& [corner, size, values] : glyphs.TakeUploads()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, values.data());
    }
}

// A band at a time, so that the clear texels never take a whole copy of the texture.
void QuadPass::ClearGlyphs(int rows) {
    // The row count has to be a multiple of this. With 100 rows the second band would span rows 64
    // to 128, and GL rejects a write that passes the edge of the texture.
    constexpr int kBandRows = 64;
    // The vector starts out as zeros, which the shader's Glyph turns into nothing: its ramp is at
    // most 2 * edge, so a distance of 0 gives at most -0.5 + 0.5 = 0.
    const std::vector<std::uint8_t> clear(GlyphAtlas::kSize * kBandRows);
    for (int row = 0; row < rows; row += kBandRows) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, GlyphAtlas::kSize, kBandRows, GL_RED, GL_UNSIGNED_BYTE, clear.data());
    }
}

void QuadPass::Draw(const QuadList& quads) {
    if (quads.Batches().empty()) return;
    glBindVertexArray(m_VertexArray);
    // The element buffer binding is part of the vertex array's state, so the array is bound before
    // the index stream is touched.
    m_Indices.Fill(quads.Indices());
    m_Vertices.Fill(quads.Vertices());
    // An attribute records the array buffer bound when it is set, so this follows the fill and is
    // repeated for every list. Location 2, for example, starts at byte 32, which holds only while
    // QuadVertex is made of whole Vec4s in the shader's order.
    for (GLuint location = 0; location < sizeof(QuadVertex) / sizeof(Vec4); ++location) {
        gl::SetAttribute(location, 4, sizeof(QuadVertex), location * sizeof(Vec4));
    }
    for (const QuadList::Batch& batch : quads.Batches()) {
        glUseProgram(ProgramFor(batch.shader));
        // firstIndex counts indices but GL wants bytes: index 6 lies at byte 24.
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       gl::Offset(batch.firstIndex * sizeof(std::uint32_t)));
        m_Stats.drawCalls += 1;
        m_Stats.triangles += batch.indexCount / 3;
    }
}

// Returns the cached program, or links it through a reference into the array, so that the
// assignment also fills the cache.
GLuint QuadPass::ProgramFor(QuadShader shader) {
    GLuint& program = m_Programs[static_cast<int>(shader)];
    if (program) return program;
    // SHADER is a constant in each variant, so the values of QuadShader have to match the
    // constants at the top of the fragment shader. The :f format writes a decimal point even for a
    // whole ratio, which keeps GLYPH_SLOPE a float literal.
    program = gl::MakeProgram(kVertexShader,
                              fmt::format("#define SHADER {}\n#define GLYPH_SLOPE {:f}\n{}", static_cast<int>(shader),
                                          1.f * GlyphAtlas::kSize / GlyphAtlas::kRange, kFragmentShader));
    // glUniform calls act on the program in use, so it has to be made current first.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "sprites"), kSpriteUnit);
    glUniform1i(glGetUniformLocation(program, "glyphs"), kGlyphUnit);
    SetGlyphRows(program);
    return program;
}

// The shader multiplies a glyph's y by this share. With a quarter of kSize rows the share is 4,
// and a y of 0.1 is sampled at 0.4. The max avoids a division by zero when a program is linked
// before any glyphs are uploaded. The program is left in use, so a caller has to select its own
// again before drawing.
void QuadPass::SetGlyphRows(GLuint program) const {
    glUseProgram(program);
    glUniform1f(glGetUniformLocation(program, "glyphRowShare"), 1.f * GlyphAtlas::kSize / std::max(m_GlyphRows, 1));
}

}  // namespace mg
