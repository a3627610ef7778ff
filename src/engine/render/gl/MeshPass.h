/*
 * Keeps what mesh drawing needs between calls: the program, the meshes already uploaded, the queue
 * of copies and the buffers that carry them. In a frame BeginFrame comes first, then DrawSolid,
 * then DrawSeeThrough.
 */
#pragma once

// Draws lit meshes, with one call for all the copies of each.

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneView.h"
#include "engine/render/gl/Gl.h"

namespace mg {

class MeshPass {
public:
    explicit MeshPass(RenderStats& stats);

    // Without this each fill would add a buffer instead of reusing one from the last frame.
    void BeginFrame() { m_InstanceBuffers.BeginFrame(); }
    void DrawSolid(std::span<const Placed<MeshRenderer>> meshes, const Mat4& toClip);
    // Glass, and whatever has a see-through tint.
    void DrawSeeThrough(std::span<const Placed<MeshRenderer>> meshes, const Mat4& toClip);

private:
    // The solid triangles come first.
    struct Uploaded {
        GLuint vertexArray = 0;
        int solidIndices = 0;
        int allIndices = 0;
    };
    struct Instance {
        glm::mat4x3 toWorld;
        Color tint;
        float unlit;
    };
    struct Shape {
        GLuint vertexArray;
        int firstIndex, endIndex;
        bool mirrored;

        // Compares member by member in the order declared; copies that are equal here share one
        // draw call.
        auto operator<=>(const Shape&) const = default;
    };
    struct Copy {
        Shape shape;
        float order;
        Instance instance;
    };

    const Uploaded& Upload(const Mesh& mesh);
    void Queue(const Placed<MeshRenderer>& placed, int firstIndex, int endIndex, float order);
    void Flush(const Mat4& toClip);
    void DrawCopies(std::span<const Copy> copies);

    // Must outlive the pass, which adds to its counts and never resets them.
    RenderStats& m_Stats;
    GLuint m_Program;
    gl::StreamBuffers m_InstanceBuffers{GL_ARRAY_BUFFER};
    std::unordered_map<const Mesh*, Uploaded> m_Meshes;
    std::vector<Copy> m_Queue;
};

}  // namespace mg
