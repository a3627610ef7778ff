/*
 * Builds the pop-up with one row per sorting order and a single highlight, which Highlight later
 * moves from row to row.
 */
#include "cards/album/CollectionSortingScreen.h"
#include "core/ui/kit/Kit.h"

namespace mg {

void CollectionSortingScreen::Build() {
    using namespace kit;
    auto popup = Popup(GetNode(), "Sort By"_t, [this] { CloseScreen(); });
    m_ScreenGrp = popup.root.Hidden();
    const auto choice = [&](ECollectionSortingType order, const Term& text, std::string_view icon) {
        auto row = Card(Row(popup.body, {.gap = 24, .padding = {36, 18}})).Named("Sort" + EnumName(order));
        Icon(row, icon, 96);
        Label(row, text, TextStyle::Heading).Grow().AlignLeft();
        Pressable(row, [this, order] { OnPressButton(order); });
        m_BtnList.push_back(row);
    };
    // Highlight uses the order's value as an index into m_BtnList, so these calls must follow the
    // values of the enum. A new order put in the wrong place would mark the wrong row.
    choice(ECollectionSortingType::Default, "Default"_t, "icons/album");
    choice(ECollectionSortingType::Amount, "Amount"_t, "icons/cards");
    choice(ECollectionSortingType::Fame, "Fame"_t, "icons/fame");
    choice(ECollectionSortingType::Type, "Type"_t, "icons/crown");
    choice(ECollectionSortingType::Rarity, "Rarity"_t, "cards/rarity/Epic");

    // It starts on the first row and fills its parent, so it fits whichever row it is moved to.
    auto highlight = Shape(m_BtnList.front(), Palette::Confirm.WithAlpha(0.12f)).At(Anchor::Fill);
    highlight->m_Shape = UIShape{.radius = kInsetRadius, .borderWidth = 8, .borderColor = Palette::Confirm};
    Icon(highlight, "icons/check", 84).Tint(Palette::Confirm).At(Anchor::Right, 36);
    m_HighlightBtn = highlight;
}

}  // namespace mg
