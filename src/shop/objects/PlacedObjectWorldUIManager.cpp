#include "shop/objects/PlacedObjectWorldUIManager.h"

#include <algorithm>

#include "shop/objects/PlacedObjectWorldUI.h"

namespace mg {

PlacedObjectWorldUI& PlacedObjectWorldUIManager::GetPlacedObjectWorldUI() {
    PlacedObjectWorldUIManager& pool = *Instance();
    const auto free = std::ranges::find(pool.m_PlacedObjectWorldUIList, false, &Entry::isTaken);
    Entry& entry = free != pool.m_PlacedObjectWorldUIList.end() ? *free : pool.AddPlacedObjectUIPrefab();
    entry.isTaken = true;
    entry.label->OnEndUpgrade();
    return *entry.label;
}

void PlacedObjectWorldUIManager::GiveBack(Handle<PlacedObjectWorldUI>& handle) {
    PlacedObjectWorldUI* label = std::exchange(handle, nullptr);
    if (!label) return;
    label->GetNode().SetActive(false);
    // Through the tree, because Instance() would make a new pool during a tear-down.
    if (auto* pool = label->GetNode().GetInParents<PlacedObjectWorldUIManager>()) {
        std::ranges::find(pool->m_PlacedObjectWorldUIList, label, &Entry::label)->isTaken = false;
    }
}

PlacedObjectWorldUIManager::Entry& PlacedObjectWorldUIManager::AddPlacedObjectUIPrefab() {
    Node& node = GetNode().AddChild(fmt::format("PlacedObjectWorldUI{}", m_PlacedObjectWorldUIList.size()));
    node.SetActive(false);
    return m_PlacedObjectWorldUIList.emplace_back(Entry{&node.Add<PlacedObjectWorldUI>(), false});
}

}  // namespace mg
