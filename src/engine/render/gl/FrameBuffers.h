#pragma once

// What a frame is drawn into. The world goes into a multisampled picture; the interface smooths its own edges and goes
// onto the resolved one, which costs a quarter as much.

#include "engine/base/Math.h"
#include "engine/render/gl/Gl.h"
#include "engine/storage/Bitmap.h"

namespace mg {

class FrameBuffers {
public:
    FrameBuffers();

    void SetSize(Int2 size);
    void BindWorld();
    void ResolveWorld();
    void BindPicture();
    void CopyToWindow();
    Bitmap Read();

private:
    void Copy(GLuint from, GLuint to);

    GLuint m_World = 0, m_WorldColor = 0, m_WorldDepth = 0;
    GLuint m_Picture = 0, m_PictureColor = 0;
    Int2 m_Size{0};
};

}  // namespace mg
