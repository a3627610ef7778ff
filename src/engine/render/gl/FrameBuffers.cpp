/*
 * Holds two framebuffers and moves colour between them: the world is drawn into the multisampled
 * one, ResolveWorld copies it to the single-sampled picture, and from there it goes to the window
 * or into a Bitmap. SetSize must come first, since it gives the buffers their storage.
 */
#include "engine/render/gl/FrameBuffers.h"

namespace mg {
namespace {

constexpr int kSamples = 4;

// Works on the framebuffer bound at the time, so the caller binds it first. Zero samples means
// plain storage.
void Attach(GLenum attachment, GLuint buffer, GLenum format, int samples, Int2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

FrameBuffers::FrameBuffers() {
    for (GLuint* frame : {&m_World, &m_Picture}) glGenFramebuffers(1, frame);
    for (GLuint* buffer : {&m_WorldColor, &m_WorldDepth, &m_PictureColor}) glGenRenderbuffers(1, buffer);
}

void FrameBuffers::SetSize(Int2 size) {
    if (size == m_Size) return;
    m_Size = size;
    glViewport(0, 0, size.x, size.y);
    BindWorld();
    Attach(GL_COLOR_ATTACHMENT0, m_WorldColor, GL_RGBA8, kSamples, size);
    Attach(GL_DEPTH_ATTACHMENT, m_WorldDepth, GL_DEPTH_COMPONENT24, kSamples, size);
    BindPicture();
    Attach(GL_COLOR_ATTACHMENT0, m_PictureColor, GL_RGBA8, 0, size);
}

void FrameBuffers::BindWorld() { glBindFramebuffer(GL_FRAMEBUFFER, m_World); }

void FrameBuffers::BindPicture() { glBindFramebuffer(GL_FRAMEBUFFER, m_Picture); }

// Copying from a multisampled buffer to a plain one merges the samples. It leaves the picture
// bound for drawing.
void FrameBuffers::ResolveWorld() { Copy(m_World, m_Picture); }

void FrameBuffers::CopyToWindow() { Copy(m_Picture, 0); }

void FrameBuffers::Copy(GLuint from, GLuint to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap FrameBuffers::Read() {
    Bitmap bitmap(m_Size.x, m_Size.y);
    BindPicture();
    glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL's first row is the bottom one.
    bitmap.FlipVertically();
    return bitmap;
}

}  // namespace mg
