/*
 * Holds the GL objects that last between frames, together with the sizes the textures were made
 * for, which tell an upload when to replace them.
 */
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
    void BeginFrame();
    void Draw(const QuadList& quads);

private:
    GLuint ProgramFor(QuadShader shader);
    void SetGlyphRows(GLuint program) const;
    static void ClearGlyphs(int rows);

    RenderStats& m_Stats;
    GLuint m_SpriteTexture = 0;
    Int2 m_SpriteSize{0};
    GLuint m_GlyphTexture = 0;
    int m_GlyphRows = 0;
    // Made along with the pass, so a GL context has to be current by then.
    GLuint m_VertexArray = gl::MakeVertexArray();
    gl::StreamBuffers m_Vertices{GL_ARRAY_BUFFER};
    gl::StreamBuffers m_Indices{GL_ELEMENT_ARRAY_BUFFER};
    // Indexed by QuadShader, with 0 for a variant that is not linked yet.
    std::array<GLuint, static_cast<int>(QuadShader::Count)> m_Programs{};
};

}  // namespace mg
