/*
 * Builds the offers page: one scrolling list with a grid for coins and one for packs, filled from
 * the offers table, and a note over them for too few gems. The tiles are also collected in the
 * list that the screen's logic loops over.
 */
#include "core/ui/kit/Kit.h"
#include "core/ui/kit/ScrollList.h"
#include "screens/offers/IAPShopUI.h"
#include "screens/offers/ShopScreen.h"

namespace mg {

using namespace kit;

namespace {

// Returns the inner grid, not the framed section, so tiles added to it land below the heading.
Box Section(Parent list, std::string_view sprite, const Term& title, int columns) {
    auto section = Inset(Column(list, {.gap = 12, .padding = 18}));
    auto heading = Row(section, {.gap = 12});
    Icon(heading, sprite, 60);
    Label(heading, title, TextStyle::Heading).OneLine();
    return Grid(section, columns, {.gap = 18});
}

}  // namespace

void ShopScreen::Build() {
    auto page = Page(GetNode(), "Offers"_t);
    m_ScreenGroup = page.root;

    Node* list = ScrollList(page.body, *this, {.padding = 0}).columns.front();
    auto coins = Section(list, "icons/coin", "Coins"_t, 3);
    auto packs = Section(list, "icons/pack", "Foil Packs"_t, 2);
    for (const Offer& offer : LoadOffers()) {
        const std::string name = "Offer_" + EnumName(offer.shopItem);
        // IsPack picks the grid; within each, the table's order is kept.
        m_IAPShopUIList.push_back(Make<IAPShopUI>(offer.IsPack() ? packs : coins, name, *this, offer));
    }

    // Hung on the page's root instead of the list, so it stays centred while the offers scroll.
    auto note = Pill(Row(page.root, {.gap = 18, .padding = {48, 24}}), Palette::Text).At(Anchor::Center);
    Icon(note, "icons/gem", 84);
    Label(note, "Not enough gems"_t, TextStyle::Heading).Tint(kWhite).OneLine();
    m_NotEnoughGemText = note.Named("NotEnoughGems").Hidden();
    m_NotEnoughGemText->Add<PopIn>();
}

}  // namespace mg
