#pragma once

// The few OpenGL chores that the passes share.

#include <GLES3/gl3.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace mg::gl {

// The sources come without their version line. Throws std::runtime_error with the compiler's message.
GLuint MakeProgram(std::string_view vertexSource, std::string_view fragmentSource);
GLuint MakeBuffer();
GLuint MakeVertexArray();
// Bilinear, bound to its unit for good.
GLuint MakeTexture(int unit, GLenum format, Int2 size);

// Feeds an attribute with floats from the bound array buffer.
void SetAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset);

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, items.size() * sizeof(T), items.data(), usage);
}

// Buffers that each frame fills afresh, one for each fill of the frame, in turn. A buffer keeps its storage from frame
// to frame and is filled in place: new storage for each fill would leave the driver's old storage behind as holes in
// the heap, and filling one buffer twice in a frame would wait for the draws that read it first.
class StreamBuffers {
public:
    explicit StreamBuffers(GLenum target) : m_Target(target) {}

    void BeginFrame() { m_Next = 0; }
    // Leaves the buffer that holds them bound.
    template <class T>
    void Fill(const std::vector<T>& items) {
        Fill(items.data(), items.size() * sizeof(T));
    }

private:
    struct Buffer {
        GLuint name = MakeBuffer();
        std::size_t capacity = 0;
    };

    void Fill(const void* data, std::size_t bytes);

    GLenum m_Target;
    std::vector<Buffer> m_Buffers;
    std::size_t m_Next = 0;
};

// GL takes an offset into a buffer in the shape of a pointer.
inline const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace mg::gl
