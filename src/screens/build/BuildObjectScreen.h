#pragma once

// The catalogue's cards a page at a time, in the order of their object indexes. No flow of the game leads here.

#include <vector>

#include "core/ui/GenericOpenCloseScreen.h"
#include "core/ui/kit/Buttons.h"

namespace mg {

class BuildObjectUI;

class BuildObjectScreen final : public GenericOpenCloseScreen {
public:
    void OpenBuildObjectScreen(EPlacedObjectIndex /*gotoObject*/) { OpenScreen(); }
    // 0 shelves, 1 decorations, 2 boosters; 3 is the boosters under the shelves' title.
    void OnPressSelectCategory(int index);
    // Both wrap around.
    void OnPressNextPage() { TurnPage(1); }
    void OnPressPreviousPage() { TurnPage(-1); }
    void OnBuildObjectSelected(EPlacedObjectIndex objectIndex);

private:
    static constexpr int m_ItemPerPage = 4;

    void Build() override;
    void OnOpenScreen() override;
    int PageCount() const;
    void TurnPage(int step);
    void RefreshUI();

    std::vector<BuildObjectUI*> m_BuildObjectUIList;
    kit::TabBar* m_Tabs = nullptr;
    kit::PushButton* m_BackBtn = nullptr;
    kit::PushButton* m_NextBtn = nullptr;
    UIText* m_CategoryText = nullptr;
    UIText* m_PageText = nullptr;
    int m_CurrentCategoryIndex = 0;
    int m_PageIndex = 0;
};

}  // namespace mg
