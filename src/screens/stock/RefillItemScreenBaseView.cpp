/*
 * Builds the widgets that the stocking screens share and fills the member pointers through which
 * the rest of the class draws. BuildPanels makes the layer, then the upper panel with the header,
 * the capacity bar and the remove slots, then the lower one with the switch, the page buttons and
 * the add slots. The slots come from the caller's makeSlot, and the order in which they are pushed
 * is the order in which the refreshes fill them.
 */
#include "core/ui/kit/Kit.h"
#include "screens/stock/RefillItemButtonBase.h"
#include "screens/stock/RefillItemScreenBase.h"

namespace mg {
namespace {

using namespace kit;

Box Dock(Parent area, Anchors edge) { return Panel(Column(area, {.gap = 12, .padding = 18})).At(edge); }

Node* GreyedArrow(Parent row, std::string_view sprite) {
    // Has no handler and takes no presses; EvaluateNextPreviousButtonVis shows it in place of the
    // live arrow when there is no page on that side.
    auto arrow = IconButton(row, sprite, ButtonStyle::Disabled, {});
    arrow->SetInteractable(false);
    return arrow;
}

}  // namespace

// Two panels, with the shelf or the vehicle in view between them.
Box RefillItemScreenBase::BuildPanels(const Wording& wording, const SlotMaker& makeSlot) {
    // This has to be done before Awake draws the switch and Init walks the slot lists, as both use
    // what is filled in here.
    auto root = Group(Layer(GetNode(), UILayer::Screen)).Named("ScreenGroup");
    m_ScreenGroup = root;
    Blocker(root);
    auto area = SafeArea(root, {18, kTopBarHeight, 18, 24});
    BuildTopPanel(area, wording, makeSlot);
    return BuildSourcePanel(area, wording, makeSlot);
}

void RefillItemScreenBase::BuildTopPanel(Parent area, const Wording& wording, const SlotMaker& makeSlot) {
    auto panel = Dock(area, Anchor::TopEdge).Named("TopPanel");
    panel.GetNode().Add<PopIn>();

    // The negative margins cancel the 18 of padding from Dock, so the coloured header reaches the
    // panel's edges on three sides.
    auto header = Row(panel, {.gap = 12, .padding = 12}).Margin({-18, -18, -18, 0});
    Backdrop(header, Palette::Brand, kPanelRadius);
    // This handler and those below capture this, so the widgets must not outlive the screen.
    IconButton(header, "icons/left", ButtonStyle::Neutral, [this] { OnPressGoNextShelf(true); }).Named("GoPrevious");
    auto title = Column(header).Grow();
    m_NameText = Label(title, TextStyle::Title).Tint(kWhite).OneLine().Height(72);
    m_LevelText = Label(title).Tint(Palette::Coins).OneLine().Height(48);
    IconButton(header, "icons/right", ButtonStyle::Neutral, [this] { OnPressGoNextShelf(false); }).Named("GoNext");
    CloseButton(header, [this] { CloseScreen(); }).Margin({24, 0, 0, 0});

    auto summary = Row(panel, {.gap = 12});
    Icon(summary, "icons/weight", 60);
    m_FillBar = ProgressBar(summary, Palette::Confirm, 60).Grow().Named("CapacityBar");
    Widget(*m_FillBar->m_Text).FontSize(36);
    auto total = Row(summary, {.gap = 12, .justify = Align::End}).Width(420);
    Label(total, wording.totalCaption, TextStyle::Small).OneLine();
    m_TotalPotentialValueText = Price(total, Currency::Coins)->m_Text;

    auto stock = Inset(Stack(panel, 12)).MinSize(0, 174);
    m_EmptyHint = Label(stock, wording.emptyHint, TextStyle::Quiet).At(Anchor::Fill, {48, 12});
    auto grid = Grid(AsColumn(stock.GetNode(), {.padding = {12, 12, 12, 18}}), 6, {.gap = 12, .justify = Align::Start});
    // One slot for each value below EItemType::Max, made up front. A list that holds each type
    // once cannot outgrow them, and the refresh hides those it does not need.
    for (int i = 0; i < Ordinal(EItemType::Max); ++i) m_ShelfRemoveItemButtonList.push_back(makeSlot(grid, false));
}

Box RefillItemScreenBase::BuildSourcePanel(Parent area, const Wording& wording, const SlotMaker& makeSlot) {
    auto panel = Dock(area, Anchor::BottomEdge).Named("SourcePanel");
    panel.GetNode().Add<SlideIn>();

    auto header = Row(panel, {.gap = 12});
    Label(header, wording.sourceTitle, TextStyle::Heading).OneLine().AlignLeft().Grow().Margin({12, 0, 0, 0});
    Label(header, wording.autoCaption, TextStyle::Small).AlignRight().Width(132);
    // Two widgets act as one switch, and ShowAutoSwitch shows one of them at a time. The one drawn
    // as on therefore asks for off, and the other for on.
    auto on = Toggle(header, [this] { OnPressAutoBuy(false); }).Named("AutoOn");
    on->SetOn(true);
    m_AutoBuyOnBtn = on;
    m_AutoBuyOffBtn = Toggle(header, [this] { OnPressAutoBuy(true); }).Named("AutoOff");
    BuildPageButtons(Row(header).Margin({24, 0, 0, 0}));

    // As high on a short last page as on a full one, so that the page buttons stay under the finger.
    auto grid = Grid(panel, 5, {.gap = 12, .justify = Align::Start}).Height(450);
    // Kept so that a derived screen can treat the grid as a whole, as RestockScreen does when it
    // fades it.
    m_AddSlotGrp = grid;
    // Ten slots in 5 columns make two rows; at the 216 that BuildAddSlot sets, plus a gap of 12,
    // they need 444 of the 450.
    for (int i = 0; i < kAddSlotCount; ++i) m_ShelfRefillItemButtonList.push_back(makeSlot(grid, true));
    return panel;
}

void RefillItemScreenBase::BuildPageButtons(Parent row) {
    m_RefillPageBackBtn =
        IconButton(row, "icons/left", ButtonStyle::Brand, [this] { OnPressBackRefillPageIndex(); }).Named("PageBack");
    m_RefillPageBackDisabledBtn = GreyedArrow(row, "icons/left");
    // The fixed width keeps the arrows from shifting as the text changes length.
    m_PageText = Label(row, TextStyle::Quiet).OneLine().Width(84);
    m_RefillPageNextBtn = IconButton(row, "icons/right", ButtonStyle::Brand, [this] {
                              OnPressForwardRefillPageIndex();
                          }).Named("PageNext");
    m_RefillPageNextDisabledBtn = GreyedArrow(row, "icons/right");
}

}  // namespace mg
