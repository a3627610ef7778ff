/*
 * Wraps the GL calls that make programs, buffers, vertex arrays and textures, and that feed them.
 * All need a current context. Several leave what they made bound for the next call to build on:
 * MakeVertexArray comes before the buffers and attributes it is to record, and a buffer fill
 * before SetAttribute.
 */
#include "engine/render/gl/Gl.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

namespace mg::gl {
namespace {

void AttachShader(GLuint program, GLenum kind, std::string_view source) {
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}", source);
    const char* lines = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &lines, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
    }
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while the program has it attached.
    glDeleteShader(shader);
}

}  // namespace

GLuint MakeProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("A shader does not link");
    return program;
}

GLuint MakeBuffer() {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    return buffer;
}

GLuint MakeVertexArray() {
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    return array;
}

GLuint MakeTexture(int unit, GLenum format, Int2 size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage has one level and a fixed size; another size needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    return texture;
}

void StreamBuffers::Fill(const void* data, std::size_t bytes) {
    // Happens when a frame makes more fills than any before it.
    if (m_Next == m_Buffers.size()) m_Buffers.emplace_back();
    Buffer& buffer = m_Buffers[m_Next++];
    glBindBuffer(m_Target, buffer.name);
    // Storage only grows: 600 bytes and then 400 go into the same storage, and 900 replaces it.
    if (bytes > buffer.capacity) {
        buffer.capacity = bytes;
        glBufferData(m_Target, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
    } else {
        glBufferSubData(m_Target, 0, static_cast<GLsizeiptr>(bytes), data);
    }
}

// The vertex array in use records this layout together with the array buffer bound now, so both
// must be bound before the call.
void SetAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, Offset(offset));
}

}  // namespace mg::gl
