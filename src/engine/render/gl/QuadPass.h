#pragma once

// Draws lists of flat geometry, and keeps the textures in step with the two atlases.

#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/paint/QuadList.h"

namespace mg {

class GlyphAtlas;
class SpriteAtlas;

class QuadPass {
public:
    explicit QuadPass(RenderStats& stats);

    void Upload(SpriteAtlas& sprites);
    void Upload(GlyphAtlas& glyphs);
    void Draw(const QuadList& quads);

private:
    GLuint ProgramFor(QuadShader shader);
    static void ClearGlyphs();

    RenderStats& m_Stats;
    GLuint m_SpriteTexture = 0;
    Int2 m_SpriteSize{0};
    GLuint m_VertexArray = gl::MakeVertexArray();
    GLuint m_Vertices = gl::MakeBuffer();
    GLuint m_Indices = gl::MakeBuffer();
    std::array<GLuint, static_cast<int>(QuadShader::Count)> m_Programs{};
};

}  // namespace mg
