/*
 * Builds the bar's slab and its six buttons in the order of the pages table. That order is
 * binding: a button's place in m_ButtonList is the index handed to m_OnPress and compared with
 * m_CurrentIndex, and the first button carries the two badges.
 */
#include "core/ui/kit/Kit.h"
#include "engine/ui/Canvas.h"
#include "screens/menu/BtmUI_Grp.h"
#include "screens/menu/DynamicHorizontalLayout.h"

namespace mg {

void DynamicHorizontalLayout::Build() {
    using namespace kit;
    const struct {
        const char* name;
        Tab tab;
    } pages[] = {
        {"OffersTab", {"Offers"_t, "icons/offers"}},   {"CardsTab", {"Cards"_t, "icons/cards"}},
        {"ShopTab", {"Shop"_t, "icons/shop"}},         {"QuestsTab", {"Quests"_t, "icons/quests"}},
        {"RankingTab", {"Ranking"_t, "icons/trophy"}}, {"ProfileTab", {"Profile"_t, "icons/customer"}},
    };

    auto bar = Box(UIRect::Of(GetNode())).At(Anchor::BottomEdge).Height(kBottomBarHeight).MaxWidth(kMaxColumnWidth);
    m_CanvasGroup = &CanvasGroup::Of(GetNode());
    // The slab and its rim reach below the screen, so only their upper corners are round.
    auto slab = Stack(bar).At(Anchor::Fill, {0, 24, 0, -72});
    Backdrop(slab, Palette::Brand, 48).Margin({0, 8, 0, 0})->m_Shape->bottomTint = Color::Hex(0x9C98B8);
    Backdrop(slab, Color::Hex(0x9488F0), 48).BlocksPresses();
    Shadow(slab).Margin({0, -6, 0, 0});

    auto row = Row(bar, {.padding = {12, 0}, .align = Align::Stretch}).At(Anchor::Fill);
    for (const auto& [name, tab] : pages) {
        // Taken before the button is added, so it equals the button's own place, from 0. The
        // lambda copies it, since this local is gone by the time of a press.
        const int index = std::ssize(m_ButtonList);
        auto button = Make<BtmUI_Grp>(row, name, tab.text, tab.sprite).Grow();
        // A press only reports its index. The selection moves once m_CurrentIndex is written.
        button.GetNode().Add<UIButton>().m_OnClick = [this, index] { m_OnPress(index); };
        m_ButtonList.push_back(button);
    }

    Node& offers = m_ButtonList.front()->GetNode();
    // Both badges may share one spot, because SetHighlightBottomButton never shows them together.
    m_NewShopOfferGrp = Badge(offers, Palette::Danger, "SALE"_t).holder.At(Anchor::Top, {0, -12}).Tilted(8).Hidden();
    m_NewShopMonsterGrp = Badge(offers, Palette::Confirm, "NEW"_t).holder.At(Anchor::Top, {0, -12}).Tilted(8).Hidden();
}

}  // namespace mg
