#pragma once

// The stock slots inside a shelf's model. Each child of its node is one slot, which shows one item's model or nothing.

#include <vector>

#include "core/content/ShopEnums.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace mg {

class Mesh;
class MeshRenderer;
struct Model;

class PlacedObjectShelfItemPackDisplayGrp : public Component {
public:
    static constexpr const char* kNodeName = "PackGrp";

    // Gives a copy of `model` its group, with an empty slot on each Pack marker. None for a model without markers.
    static PlacedObjectShelfItemPackDisplayGrp* AddTo(Node& copy, const Model& model);

    // Takes every active child with a mesh renderer as a slot.
    void Init();
    void ResetShelfDisplayedItemType();
    void SetMesh(int slot, const Mesh* mesh, const Material& material, EItemType itemType);
    // By slot; `None` is an empty one.
    const std::vector<EItemType>& GetShelfDisplayedItemType() const { return m_ShelfDisplayedItemType; }
    void SetObjectLayer(int layer);
    // Shows what the other group shows, without taking its types.
    void CopyMeshList(const PlacedObjectShelfItemPackDisplayGrp* other);

private:
    std::vector<MeshRenderer*> m_MeshList;
    std::vector<EItemType> m_ShelfDisplayedItemType;
};

}  // namespace mg
