/*
 * Shows one category of buildable objects in pages of m_ItemPerPage cards and starts placing the
 * one picked. A category is a run of consecutive object indexes, so a card's object follows from
 * the page and the card's place on it. Selecting a category or turning a page only changes
 * m_CurrentCategoryIndex and m_PageIndex; RefreshUI then redraws everything from those two.
 */
#include "screens/build/BuildObjectScreen.h"

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "screens/build/BuildObjectUI.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

struct Category {
    Term title;
    // The end is exclusive, so Count is a plain difference.
    EPlacedObjectIndex first, end;

    int Count() const { return Ordinal(end) - Ordinal(first); }
};

const Category& CategoryAt(int index) {
    using enum EPlacedObjectIndex;
    static const std::vector<Category> kCategories = {{"Shelves"_t, MainCounter, SHELFMAX},
                                                      {"Decoration"_t, Builder, DECOMAX},
                                                      {"Booster"_t, Statue_PiggyA, BOOSTERMAX},
                                                      {"Shelves"_t, Statue_PiggyA, BOOSTERMAX}};
    // An index outside the table throws.
    return kCategories.at(index);
}

}  // namespace

void BuildObjectScreen::OnOpenScreen() {
    GenericOpenCloseScreen::OnOpenScreen();
    m_CurrentCategoryIndex = m_PageIndex = 0;
    RefreshUI();
}

void BuildObjectScreen::OnPressSelectCategory(int index) {
    if (index == m_CurrentCategoryIndex) return;
    SoundManager::GenericConfirm();
    m_CurrentCategoryIndex = index;
    // The old page number might lie past the end of a shorter category.
    m_PageIndex = 0;
    RefreshUI();
}

void BuildObjectScreen::OnBuildObjectSelected(EPlacedObjectIndex objectIndex) {
    PlaceObjectManager::Instance()->StartPlacingNewBuilding(objectIndex);
    CloseScreen();
}

int BuildObjectScreen::PageCount() const {
    // Rounds up, so a partly filled page counts: 9 objects give 12 / 4 = 3 pages, and 8 give 11 /
    // 4 = 2.
    return (CategoryAt(m_CurrentCategoryIndex).Count() + m_ItemPerPage - 1) / m_ItemPerPage;
}

void BuildObjectScreen::TurnPage(int step) {
    // Adding the page count keeps a step back from going negative: from page 0 of 3, (0 - 1 + 3) %
    // 3 is 2. The category must not be empty, or this divides by zero.
    m_PageIndex = (m_PageIndex + step + PageCount()) % PageCount();
    RefreshUI();
}

void BuildObjectScreen::RefreshUI() {
    const Category& category = CategoryAt(m_CurrentCategoryIndex);
    m_Tabs->Select(m_CurrentCategoryIndex);
    m_CategoryText->SetText(category.title);

    int position = m_PageIndex * m_ItemPerPage;
    for (BuildObjectUI* row : m_BuildObjectUIList) {
        // On the last page the cards past the end are hidden: with 9 objects, page index 2 shows
        // position 8 and hides 9 to 11.
        const bool exists = position < category.Count();
        row->GetNode().SetActive(exists);
        if (exists) row->SetObjectInfo(static_cast<EPlacedObjectIndex>(Ordinal(category.first) + position));
        ++position;
    }

    m_PageText->SetText(fmt::format("{}/{}", m_PageIndex + 1, PageCount()));
    m_BackBtn->GetNode().SetActive(PageCount() > 1);
    m_NextBtn->GetNode().SetActive(PageCount() > 1);
    m_BackBtn->SetInteractable(m_PageIndex > 0);
    m_NextBtn->SetInteractable(m_PageIndex + 1 < PageCount());
}

}  // namespace mg
