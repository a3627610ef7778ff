/*
 * Lays out the catalogue sheet: a title, three tabs, count badges on two of them, and a scroll
 * list of cards in two columns.
 */
#include "core/ui/kit/Kit.h"
#include "core/ui/kit/ScrollList.h"
#include "screens/build/BuildObjectSliderScreen.h"
#include "screens/build/BuildObjectUI.h"
#include "screens/build/CountBadge.h"

namespace mg {

void BuildObjectSliderScreen::Build() {
    using namespace kit;
    const Frame sheet = Sheet(Layer(GetNode(), UILayer::Screen), {}, [this] { CloseScreen(); });
    m_ScreenGroup = sheet.root;
    m_CategoryText = sheet.title;
    // Asked for another object while open, it goes there.
    m_CloseIfScreenOpened = false;

    // The tabs must stay in the order of Category, since the pressed tab's index is passed on as
    // the category and the badges find their tabs by it.
    m_Tabs =
        Tabs(sheet.body, {{"Shelves"_t, "icons/shelf"}, {"Booster"_t, "icons/bolt"}, {"Decoration"_t, "icons/plant"}},
             [this](int tab) { OnPressSelectCategory(tab); });
    m_ShelvesNotification = Make<CountBadge>(m_Tabs->TabNode(kShelves), "Badge");
    m_BoostersNotification = Make<CountBadge>(m_Tabs->TabNode(kBoosters), "Badge");

    const List list = ScrollList<BuildObjectUI>(sheet.body, *this, {.rows = LongestDisplayList(), .columns = 2});
    m_VerticalLayoutGrp2 = list.columns[1];
}

}  // namespace mg
