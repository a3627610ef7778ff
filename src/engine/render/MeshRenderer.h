#pragma once

// Shows a mesh at its node. All copies of one mesh are drawn together, whatever their tints.

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace mg {

class Mesh;

class MeshRenderer : public Component {
public:
    // The mesh must never change or be freed once it has been shown; null shows nothing.
    explicit MeshRenderer(const Mesh* mesh = nullptr, Material material = {}) : m_Mesh(mesh), m_Material(material) {}

    const Mesh* GetMesh() const { return m_Mesh; }
    void SetMesh(const Mesh* mesh) { m_Mesh = mesh; }
    const Material& GetMaterial() const { return m_Material; }
    void SetMaterial(const Material& material) { m_Material = material; }
    void SetTint(Color tint) { m_Material.tint = tint; }

private:
    const Mesh* m_Mesh;
    Material m_Material;
};

// A soft dark patch in its node's ground plane, centred on the node and a hair above it.
class BlobShadow : public Component {
public:
    explicit BlobShadow(Vec2 size = Vec2(1), float roundness = 1) : m_Size(size), m_Roundness(roundness) {}

    // Along x and z. The soft edge lies half inside this and half outside.
    Vec2 m_Size;
    // 1 has round ends, 0 is a rectangle.
    float m_Roundness;
    float m_Opacity = 0.3f;
};

}  // namespace mg
