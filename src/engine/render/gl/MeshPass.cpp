/*
 * Turns placed meshes into instanced draws. DrawSolid and DrawSeeThrough queue a range of each
 * mesh's indices with a sort key; Flush groups equal shapes into runs, uploads the whole queue
 * once and has DrawCopies draw each run. Upload puts a mesh on the GPU the first time it is met.
 * DrawSolid goes first: it writes depth, then leaves depth writes off and blending on, the state
 * DrawSeeThrough needs.
 */
#include "engine/render/gl/MeshPass.h"

#include <algorithm>

#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace mg {
namespace {

// These match the locations in the vertex shader. The matrix takes one location for each of its
// four columns, 3 to 6, so the tint is at 7.
enum Attribute : GLuint { kPosition, kNormal, kColor, kToWorld, kTint = kToWorld + 4, kUnlit };

// Light is worked out at each vertex and blended across the triangle. The colour leaves multiplied
// by its alpha.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in mat4x3 toWorld;
layout(location = 7) in vec4 tint;
layout(location = 8) in float unlit;
uniform mat4 toClip;
uniform vec3 ambient, toSun, sunColor, toFill, fillColor;
out vec4 shade;

void main() {
    // The cofactors keep a normal true under uneven scale; their sign turns with a mirror.
    mat3 cofactors = mat3(cross(toWorld[1], toWorld[2]), cross(toWorld[2], toWorld[0]), cross(toWorld[0], toWorld[1]));
    vec3 facing = normalize(cofactors * normal) * (dot(cofactors[0], toWorld[0]) < 0.0 ? -1.0 : 1.0);
    vec3 light = ambient + sunColor * max(dot(facing, toSun), 0.0) + fillColor * max(dot(facing, toFill), 0.0);
    vec4 paint = color * tint;
    shade = vec4(paint.rgb * (unlit > 0.5 ? vec3(1.0) : light), 1.0) * paint.a;
    gl_Position = toClip * vec4(toWorld * vec4(position, 1.0), 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
in vec4 shade;
out vec4 pixel;

void main() { pixel = shade; })";

bool HasSeeThroughTint(const Placed<MeshRenderer>& placed) { return placed.component->GetMaterial().tint.a < 1; }

float DepthOf(const Placed<MeshRenderer>& placed, const Mat4& toClip) { return (toClip * placed.toWorld[3]).w; }

}  // namespace

MeshPass::MeshPass(RenderStats& stats) : m_Stats(stats), m_Program(gl::MakeProgram(kVertexShader, kFragmentShader)) {
    glUseProgram(m_Program);
    const auto set = [this](const char* name, Vec3 value) {
        glUniform3fv(glGetUniformLocation(m_Program, name), 1, &value.x);
    };
    set("ambient", Lighting::kAmbient);
    set("toSun", Lighting::kToSun);
    set("sunColor", Lighting::kSunColor);
    set("toFill", Lighting::kToFill);
    set("fillColor", Lighting::kFillColor);
}

void MeshPass::DrawSolid(std::span<const Placed<MeshRenderer>> meshes, const Mat4& toClip) {
    for (const auto& placed : meshes) {
        if (HasSeeThroughTint(placed)) continue;
        // The nearest come first, which lets the depth test drop hidden pixels early.
        Queue(placed, 0, Upload(*placed.component->GetMesh()).solidIndices, DepthOf(placed, toClip));
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    Flush(toClip);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
}

void MeshPass::DrawSeeThrough(std::span<const Placed<MeshRenderer>> meshes, const Mat4& toClip) {
    for (const auto& placed : meshes) {
        const Uploaded& mesh = Upload(*placed.component->GetMesh());
        // With 30 indices of which 24 are solid, a full tint queues 24 to 30, as DrawSolid took
        // the rest, and a see-through tint queues 0 to 30. The negated depth puts the farthest
        // first.
        Queue(placed, HasSeeThroughTint(placed) ? 0 : mesh.solidIndices, mesh.allIndices, -DepthOf(placed, toClip));
    }
    Flush(toClip);
}

const MeshPass::Uploaded& MeshPass::Upload(const Mesh& mesh) {
    // Keyed by address and filled once, so a mesh must keep its address and contents after its
    // first draw. GL never names a vertex array 0, so 0 marks a new entry.
    Uploaded& uploaded = m_Meshes[&mesh];
    if (uploaded.vertexArray) return uploaded;

    std::vector<std::uint32_t> indices, glass;
    for (auto triangle = mesh.Indices().begin(); triangle != mesh.Indices().end(); triangle += 3) {
        // The first corner's alpha decides for the whole triangle.
        auto& list = mesh.VertexAt(*triangle).color.a < 1 ? glass : indices;
        list.insert(list.end(), triangle, triangle + 3);
    }
    // Making the vertex array binds it, so it records the index buffer filled below. The solid
    // count is taken before the glass is added.
    uploaded = {gl::MakeVertexArray(), static_cast<int>(indices.size()), static_cast<int>(mesh.Indices().size())};
    indices.insert(indices.end(), glass.begin(), glass.end());

    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, gl::MakeBuffer(), indices, GL_STATIC_DRAW);
    gl::Fill(GL_ARRAY_BUFFER, gl::MakeBuffer(), mesh.Vertices(), GL_STATIC_DRAW);
    gl::SetAttribute(kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(kNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    gl::SetAttribute(kColor, 4, sizeof(Vertex), offsetof(Vertex, color));
    for (GLuint location = kToWorld; location <= kUnlit; ++location) glVertexAttribDivisor(location, 1);
    return uploaded;
}

void MeshPass::Queue(const Placed<MeshRenderer>& placed, int firstIndex, int endIndex, float order) {
    if (firstIndex == endIndex) return;
    const Material& material = placed.component->GetMaterial();
    // A negative determinant means the matrix mirrors the mesh, which reverses its winding.
    const bool mirrored = glm::determinant(glm::mat3(placed.toWorld)) < 0;
    m_Queue.push_back({{Upload(*placed.component->GetMesh()).vertexArray, firstIndex, endIndex, mirrored},
                       order,
                       {glm::mat4x3(placed.toWorld), material.tint, material.unlit ? 1.f : 0.f}});
}

void MeshPass::Flush(const Mat4& toClip) {
    if (m_Queue.empty()) return;
    // Brings equal shapes together, each group in drawing order.
    std::ranges::stable_sort(m_Queue, {}, [](const Copy& copy) { return std::tie(copy.shape, copy.order); });
    std::vector<std::span<const Copy>> runs;
    for (auto first = m_Queue.begin(); first != m_Queue.end(); first += runs.back().size()) {
        runs.emplace_back(first, std::ranges::upper_bound(first, m_Queue.end(), first->shape, {}, &Copy::shape));
    }
    // A run takes its place by its first copy: with one solid shape at depths 2 and 9 and another
    // at 5, the first is drawn whole before the other. The runs point into the queue, which must
    // not change until they are drawn.
    std::ranges::stable_sort(runs, {}, [](std::span<const Copy> run) { return run.front().order; });

    glUseProgram(m_Program);
    glUniformMatrix4fv(glGetUniformLocation(m_Program, "toClip"), 1, GL_FALSE, &toClip[0][0]);
    m_InstanceBuffers.Fill(m_Queue);
    glEnable(GL_CULL_FACE);
    for (const auto run : runs) DrawCopies(run);
    glDisable(GL_CULL_FACE);
    m_Queue.clear();
}

void MeshPass::DrawCopies(std::span<const Copy> copies) {
    const Shape& shape = copies.front().shape;
    // ES 3.0 cannot start at a later instance, so the attributes are pointed at the run's first
    // copy, in the buffer that Flush left bound.
    const std::size_t start = (copies.data() - m_Queue.data()) * sizeof(Copy) + offsetof(Copy, instance);
    glBindVertexArray(shape.vertexArray);
    for (GLuint column = 0; column < 4; ++column) {
        gl::SetAttribute(kToWorld + column, 3, sizeof(Copy), start + column * sizeof(Vec3));
    }
    gl::SetAttribute(kTint, 4, sizeof(Copy), start + offsetof(Instance, tint));
    gl::SetAttribute(kUnlit, 1, sizeof(Copy), start + offsetof(Instance, unlit));

    const int indices = shape.endIndex - shape.firstIndex;
    glFrontFace(shape.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT,
                            gl::Offset(shape.firstIndex * sizeof(std::uint32_t)), copies.size());
    m_Stats.drawCalls += 1;
    // 36 indices and 5 copies make 60 triangles.
    m_Stats.triangles += indices / 3 * static_cast<int>(copies.size());
}

}  // namespace mg
