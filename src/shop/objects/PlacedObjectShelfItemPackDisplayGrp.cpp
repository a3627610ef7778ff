/*
 * Builds the slots of a model copy from its markers and keeps two lists in step: the renderers,
 * and the item type that each one shows. AddTo places the slot nodes and then calls Init, which
 * fills both lists; a slot's number is its position in them. Init must run again after slots are
 * added, removed or switched on or off.
 */
#include "shop/objects/PlacedObjectShelfItemPackDisplayGrp.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"

namespace mg {

PlacedObjectShelfItemPackDisplayGrp* PlacedObjectShelfItemPackDisplayGrp::AddTo(Node& copy, const Model& model) {
    const std::vector<ModelMarker> markers = model.Markers("Pack");
    if (markers.empty()) return nullptr;
    auto& group = copy.Spawn<PlacedObjectShelfItemPackDisplayGrp>(kNodeName);
    for (const ModelMarker& marker : markers) marker.Place(group.GetNode().Spawn<MeshRenderer>("Slot").GetNode());
    group.Init();
    return &group;
}

void PlacedObjectShelfItemPackDisplayGrp::Init() {
    m_MeshList.clear();
    for (const auto& child : GetNode().Children()) {
        auto* renderer = child->Get<MeshRenderer>();
        // Inactive children get no number: with the second of three children switched off, the
        // third becomes slot 1.
        if (renderer && child->IsActiveSelf()) m_MeshList.push_back(renderer);
    }
    ResetShelfDisplayedItemType();
}

// Forgets the types only; the meshes stay on their renderers.
void PlacedObjectShelfItemPackDisplayGrp::ResetShelfDisplayedItemType() {
    m_ShelfDisplayedItemType.assign(m_MeshList.size(), EItemType::None);
}

void PlacedObjectShelfItemPackDisplayGrp::SetMesh(int slot, const Mesh* mesh, const Material& material,
                                                  EItemType itemType) {
    // The checked access throws on a bad slot before anything changes. The lines below rely on
    // that and on both lists having the same length.
    m_MeshList.at(slot)->SetMesh(mesh);
    m_MeshList[slot]->SetMaterial(material);
    m_ShelfDisplayedItemType[slot] = itemType;
}

void PlacedObjectShelfItemPackDisplayGrp::SetObjectLayer(int layer) {
    for (MeshRenderer* slot : m_MeshList) slot->GetNode().SetLayer(layer);
}

void PlacedObjectShelfItemPackDisplayGrp::CopyMeshList(const PlacedObjectShelfItemPackDisplayGrp* other) {
    if (!other) return;
    // With groups of different sizes only the shared slots are copied; further slots here keep
    // their mesh.
    for (std::size_t slot = 0; slot < std::min(m_MeshList.size(), other->m_MeshList.size()); ++slot) {
        m_MeshList[slot]->SetMesh(other->m_MeshList[slot]->GetMesh());
        m_MeshList[slot]->SetMaterial(other->m_MeshList[slot]->GetMaterial());
    }
}

}  // namespace mg
