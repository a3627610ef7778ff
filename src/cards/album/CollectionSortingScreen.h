#pragma once

// The pop-up over an album in which its order is chosen.

#include <vector>

#include "core/content/CardEnums.h"
#include "engine/scene/Node.h"

namespace mg {

class CollectionScreen;

class CollectionSortingScreen final : public Component {
public:
    void OpenScreen(CollectionScreen& album, ECollectionSortingType order);
    void OnPressButton(ECollectionSortingType order);
    void CloseScreen();
    void Hide() { m_ScreenGrp->SetActive(false); }
    bool IsShown() const { return m_ScreenGrp->IsActiveInHierarchy(); }

private:
    void Build() override;
    void Highlight(ECollectionSortingType order);

    CollectionScreen* m_CollectionScreen = nullptr;
    Node* m_ScreenGrp = nullptr;
    // By order.
    std::vector<Node*> m_BtnList;
    Node* m_HighlightBtn = nullptr;
};

}  // namespace mg
