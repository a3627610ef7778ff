/*
 * Lays out the report screen and keeps pointers to the widgets that change later. Nothing here
 * reads the report: ShowTotals and the tab methods fill in the texts, and upgrade tiles are made
 * only when the summary runs out of them. The summary and the item list share one scrolling area,
 * of which RefreshUI shows one at a time.
 */
#include "core/ui/GenericObjectDisplayUI.h"
#include "core/ui/kit/Kit.h"
#include "core/ui/kit/ScrollList.h"
#include "shop/offline/OfflineReportScreen.h"

namespace mg {
namespace {

using namespace kit;

// An item type can be both waiting in a vehicle and delivered.
constexpr int kItemTileCount = 2 * kItemTypeCount;

// Gives back only the label for the number; icon and caption stay as they are made here.
UIText* Figure(Parent parent, std::string_view sprite, const Term& caption) {
    auto card = Card(Column(parent, {.padding = {12, 18}, .align = Align::Center}));
    Icon(card, sprite, 108);
    UIText* figure = Label(card, TextStyle::Heading).OneLine().Height(60);
    Label(card, caption, TextStyle::Small).OneLine().Height(48);
    return figure;
}

}  // namespace

void OfflineReportScreen::Build() {
    auto sheet = Sheet(Layer(GetNode(), UILayer::Notice), "Shop Report"_t);
    m_ScreenGroup = sheet.root;
    m_CategoryText = sheet.title;

    auto away = Inset(Column(sheet.body, {.gap = 12, .padding = 24}));
    auto times = Row(away, {.gap = 12});
    Icon(times, "icons/clock", 60);
    m_AwayTimeText = Label(times).Grow().AlignLeft().OneLine();
    m_MaxTimeText = Label(times, TextStyle::Small).OneLine();
    m_OfflineTimeBar = ProgressBar(away, Palette::Neutral, 36);

    // The order must match the Category enum, since the index of the pressed tab is used as a
    // category: 0 shop, 1 sales, 2 delivery.
    m_TabBar = Tabs(sheet.body, {{"Shop"_t, "icons/shop"}, {"Sales"_t, "icons/coin"}, {"Delivery"_t, "icons/truck"}},
                    [this](int index) { OnPressSelectCategory(index); });
    // The number of rows is the limit for NextItemTile, so it must cover the fullest tab, which is
    // the delivery tab.
    const List list = ScrollList<GenericObjectDisplayUI>(sheet.body, *this, {.rows = kItemTileCount, .columns = 2});
    m_VerticalLayoutGrp2 = list.columns[1];

    auto summary = Column(list.content, {.gap = 24}).Named("Summary");
    m_ShopSummaryGrp = summary;
    auto earning = Card(Column(summary, {.padding = {24, 12, 24, 36}, .align = Align::Center}));
    Icon(Spotlight(earning, 336), "icons/coin", 192);
    Label(earning, "Total Earning"_t, TextStyle::Quiet);
    m_TotalEarningText = Label(earning, TextStyle::Title).FontSize(96).Outlined(Palette::Coins).OneLine();
    auto figures = Grid(summary, 3, {.gap = 24});
    m_TotalCustomerCountText = Figure(figures, "icons/customer", "Customers"_t);
    m_TotalItemSoldCountText = Figure(figures, "icons/pack", "Items Sold"_t);
    m_TotalItemRestockedCountText = Figure(figures, "icons/stock", "Items Restocked"_t);
    // Starts without tiles; MakeSummaryTile adds them here.
    m_SummaryTileGrp = Grid(summary, 3, {.gap = 24});

    // Hangs on the viewport and not on the content, so it fills the visible area and does not
    // scroll.
    auto empty = Column(list.viewport, {.gap = 24, .padding = 96}).At(Anchor::Fill).Hidden();
    m_EmptyTabGrp = empty;
    Icon(empty, "icons/stock", 240);
    m_EmptyTabText = Label(empty, TextStyle::Quiet);

    Button(Row(sheet.body), "Claim"_t, ButtonStyle::Confirm, [this] { OnPressClaim(); })
        .Named("ClaimButton")
        .Width(528);
}

GenericObjectDisplayUI& OfflineReportScreen::MakeSummaryTile() {
    return *Make<GenericObjectDisplayUI>(m_SummaryTileGrp, "UpgradeTile", 144.f);
}

}  // namespace mg
