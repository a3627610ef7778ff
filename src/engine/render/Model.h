#pragma once

// The models, made from the recipes in content/models/. docs/models.md lists their names, parts and markers.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace mg {

class Node;

// A piece that moves or hides on its own: a limb, a wheel, a load. Its mesh is relative to its pivot.
struct ModelPart {
    std::string name;
    const Mesh* mesh = nullptr;
    Vec3 pivot{0};
};

// A named place on a model: a pack slot, a seat, a label's anchor. Several may share a name.
struct ModelMarker {
    std::string name;
    Vec3 position{0};
    float yaw = 0;
    Vec3 scale{1};

    // Gives the node this marker's local position, yaw and scale.
    void Place(Node& node) const;
};

struct Model {
    std::string name;
    // Null for a model that is all parts. Equal meshes are one object, also between models, and so draw together.
    const Mesh* mesh = nullptr;
    std::vector<ModelPart> parts;
    std::vector<ModelMarker> markers;
    // Of the main mesh and the parts at rest.
    Bounds bounds;

    const ModelPart* FindPart(std::string_view partName) const;
    const ModelMarker* FindMarker(std::string_view markerName) const;
    std::vector<ModelMarker> Markers(std::string_view markerName) const;
    int TriangleCount() const;

    // Makes a child of `parent` that draws the main mesh, with one child of the part's name at each part's pivot.
    // Markers get no nodes.
    Node& Instantiate(Node& parent, std::string nodeName = "Model") const;
};

class Models {
public:
    // Never null: the model is made on first use and kept. An unknown name or a faulty recipe throws a ContentError.
    static const Model* Get(std::string_view name);
    static bool Exists(std::string_view name);
    // The names that begin with `prefix`, in the order of their recipes.
    static std::vector<std::string> Names(std::string_view prefix = {});
};

}  // namespace mg
