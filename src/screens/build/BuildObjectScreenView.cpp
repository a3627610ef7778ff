/*
 * Lays out the sheet with its category tabs, a two-column grid of cards and the pager, and keeps
 * pointers to the parts that RefreshUI fills in later.
 */
#include "core/ui/kit/Kit.h"
#include "screens/build/BuildObjectScreen.h"
#include "screens/build/BuildObjectUI.h"

namespace mg {

void BuildObjectScreen::Build() {
    using namespace kit;
    const Frame sheet = Sheet(Layer(GetNode(), UILayer::Screen), {}, [this] { CloseScreen(); });
    m_ScreenGroup = sheet.root;
    m_CategoryText = sheet.title;
    AsColumn(sheet.body.GetNode(), {.gap = 12, .padding = 18, .justify = Align::Start});
    // A tab's position is passed on as the category index, so the tabs must keep the order of the
    // table in CategoryAt.
    m_Tabs = Tabs(sheet.body, {{"Shelves"_t, {}}, {"Decoration"_t, {}}, {"Booster"_t, {}}},
                  [this](int tab) { OnPressSelectCategory(tab); });

    auto cards = Grid(sheet.body, 2, {.gap = 12});
    // One card for each place on a page; the same cards are reused on every page.
    for (int i = 0; i < m_ItemPerPage; ++i) {
        auto card = Make<BuildObjectUI>(cards, "Row");
        card->Init([this](EPlacedObjectIndex picked) { OnBuildObjectSelected(picked); });
        m_BuildObjectUIList.push_back(card);
    }

    Spacer(sheet.body);
    auto pager = Row(sheet.body, {.gap = 48});
    m_BackBtn = IconButton(pager, "icons/left", ButtonStyle::Neutral, [this] { OnPressPreviousPage(); }).Named("Back");
    m_PageText = Label(pager, TextStyle::Heading).OneLine();
    m_NextBtn = IconButton(pager, "icons/right", ButtonStyle::Neutral, [this] { OnPressNextPage(); }).Named("Next");
}

}  // namespace mg
