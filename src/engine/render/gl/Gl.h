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

// GL takes an offset into a buffer in the shape of a pointer.
inline const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace mg::gl
