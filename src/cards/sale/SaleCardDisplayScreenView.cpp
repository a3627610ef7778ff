/*
 * Builds the screen's widgets once and keeps pointers to the ones that change later. The sheet
 * holds the selected slot's details, the grid of tiles and the price editor, and both the sheet
 * and the editor start hidden. Buttons do no work here: their lambdas capture this and call the
 * screen's OnPress methods, so the widgets must not outlive the screen.
 */
#include "cards/face/CardUI.h"
#include "cards/sale/SaleCardDisplayScreen.h"
#include "cards/sale/SalesCardUI.h"
#include "cards/sale/SetPriceUI.h"
#include "core/ui/kit/Kit.h"

namespace mg {
namespace {

using namespace kit;

// Lies over a part of the screen and takes its presses.
Box Cover(Parent parent, const char* name, Color color) {
    auto cover = Column(parent, {.gap = 12, .padding = {96, 0}, .align = Align::Center}).At(Anchor::Fill).Named(name);
    Backdrop(cover, color).BlocksPresses();
    return cover;
}

}  // namespace

void SaleCardDisplayScreen::Build() {
    auto sheet = Sheet(Layer(GetNode(), UILayer::Screen), "Card Display Case"_t, [this] { CloseScreen(); });
    m_ScreenGroup = sheet.root.Hidden();
    BuildSelectedSlot(sheet.body);
    BuildTiles(sheet.body);
    // The editor hangs from the root, not the body, so it is laid out apart from the slot and
    // tiles but still hides together with the screen.
    BuildPriceEditor(sheet.root);
}

void SaleCardDisplayScreen::BuildSelectedSlot(Parent body) {
    auto slot = Inset(Row(body, {.gap = 36, .padding = 24}));
    auto card = Make<CardUI>(slot, "SelectedCard", 312.f);
    m_CardUIDisplay = card;
    // The picture itself is a button with the same action as Set Card.
    Pressable(card, [this] { OnPressEditCard(); });

    auto details = Column(slot, {.gap = 12}).Grow();
    m_NameText = Label(details, TextStyle::Heading);
    auto pricing = Stack(details);
    auto price = Card(Row(pricing, {.gap = 12, .padding = {24, 6, 6, 6}})).At(Anchor::Fill);
    // The price row and its cover both fill this stack, so the height is set on the stack itself.
    pricing.Height(132);
    Icon(price, "icons/price", 72);
    m_PriceText = Label(price, TextStyle::Title).OneLine().Grow();
    IconButton(price, "icons/pencil", ButtonStyle::Gold, [this] { OnPressEditPrice(); }).Named("EditPrice");
    // Added after the row so that it lies over the pencil button. While it is shown, the price
    // stays readable through the 0.65 alpha but cannot be edited.
    m_DisabledEditPriceGrp = Cover(pricing, "PriceCover", Palette::Inset.WithAlpha(0.65f));
    m_SellCardChanceText = Label(details).OneLine().Height(60);
    m_SetCardBtn = Button(details, "Set Card"_t, ButtonStyle::Confirm, [this] { OnPressEditCard(); }).Named("SetCard");
    m_RemoveCardBtn = Button(details, "Remove"_t, ButtonStyle::Danger, [this] { OnPressRemove(); }).Named("RemoveCard");

    // Covers the whole slot, card and buttons included, so one node switches off every action for
    // a locked slot.
    auto lock = Cover(slot, "SlotLock", Palette::Inset);
    m_DisplayLockedGrp = lock;
    Icon(lock, "icons/lock", 192);
    Label(lock, "Upgrade the display case to unlock this slot."_t, TextStyle::Heading);
}

void SaleCardDisplayScreen::BuildTiles(Parent body) {
    auto velvet = Stack(body).Grow();
    Backdrop(velvet, Color::Hex(0x8E2440))->m_Shape->bottomTint = Color{0.85f, 0.8f, 0.85f};
    auto grid = Grid(velvet, 6, {.gap = 12});
    // Tiles are appended in index order, which keeps list position and slot index equal. With six
    // columns, the 30 tiles make five rows.
    for (int i = 0; i < kSlotCount; ++i) {
        m_SalesCardUIDisplayList.push_back(Make<SalesCardUI>(grid, fmt::format("SaleSlot{}", i), *this));
        // A tile's index is 0 until Init, so this must come before its first UpdateSaleCardUI, or
        // the tile would show slot 0.
        m_SalesCardUIDisplayList.back()->Init(i);
    }
}

void SaleCardDisplayScreen::BuildPriceEditor(Parent screenGroup) {
    // Closing the popup counts as cancelling, so there is a single way out without confirming.
    auto popup = Popup(screenGroup, "Set Price"_t, [this] { OnPressCancelEditPriceScreen(); });
    m_SetPriceScreen = popup.root.Named("PriceEditor").Hidden();

    auto top = Row(popup.body, {.gap = 36});
    m_SetPriceCardUIDisplay = Make<CardUI>(top, "Card", 312.f);
    auto side = Column(top, {.gap = 24}).Grow();
    m_SellCardChanceText2 = Label(side, TextStyle::Heading).OneLine().Height(96);
    Button(side, "Random"_t, ButtonStyle::Brand, [this] { OnPressRandomPrice(); }).Named("RandomPrice");
    Button(side, "Reset"_t, ButtonStyle::Brand, [this] { OnPressResetPrice(); }).Named("ResetPrice");

    auto wheels = Inset(Row(popup.body, {.gap = 12, .padding = 24}));
    Label(wheels).FontSize(88)->SetText(std::string("$"));
    // Relies on the sale::Wheel values running from 0 to kWheelCount - 1 in the order in which
    // they are shown, left to right.
    for (int i = 0; i < sale::kWheelCount; ++i) {
        const auto wheel = static_cast<sale::Wheel>(i);
        // The decimal point goes in just before the tenths wheel, so it is a fixed label and not
        // part of a wheel's text.
        if (wheel == sale::Wheel::Tenths) Label(wheels).FontSize(88)->SetText(std::string("."));
        m_PriceUIList.push_back(Make<SetPriceUI>(wheels, fmt::format("Wheel{}", i), *this, wheel));
    }

    auto answers = Row(popup.body, {.gap = 24});
    Button(answers, "Cancel"_t, ButtonStyle::Danger, [this] { OnPressCancelEditPriceScreen(); })
        .Grow()
        .Named("CancelPrice");
    Button(answers, "Confirm"_t, ButtonStyle::Confirm, [this] { OnPressConfirmEditPriceScreen(); })
        .Grow()
        .Named("ConfirmPrice");
}

}  // namespace mg
