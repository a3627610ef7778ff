/*
 * Builds the vehicle screen: the shared panels, then a footer with the shelf button, the status
 * area and the action buttons. Everything starts as for a vehicle at home, with the idle group and
 * Send visible and the rest hidden. The nodes that change later are kept in members.
 */
#include "core/ui/kit/Kit.h"
#include "screens/stock/RefillItemButtonBase.h"
#include "screens/stock/RestockScreen.h"
#include "screens/upgrade/CostRow.h"

namespace mg {
namespace {

using namespace kit;

// A caption with room under it for a price.
Widget<PushButton> ActionButton(Parent footer, const Term& caption, ButtonStyle style, Action onClick) {
    auto button = Button(footer, style, std::move(onClick)).Size(372, 156);
    auto column = Column(button);
    Label(column, caption, TextStyle::Heading).Outlined().OneLine();
    // Pairs the button with its column, so that a cost row made inside the result lands under the
    // caption.
    return {*button, column.GetNode()};
}

}  // namespace

void RestockScreen::Build() {
    auto panel =
        BuildPanels({.emptyHint = "Nothing ordered yet. Tap or hold an item below to add it."_t,
                     .totalCaption = "Cost"_t,
                     .sourceTitle = "Supplier"_t,
                     .autoCaption = "Auto Restock"_t},
                    [](Parent grid, bool isAdd) { return &*Make<RestockRefillItemButton>(grid, "Slot", isAdd); });

    auto footer = Row(panel, {.gap = 18, .align = Align::Stretch}).Height(156);
    IconButton(
        footer, "icons/shelf", ButtonStyle::Neutral, [this] { OnPressGoShelfScreen(); }, 156)
        .Named("GoShelf");
    // The status area grows into the width that the fixed-size buttons leave free.
    BuildStatus(Inset(Stack(footer)).Grow());
    BuildActions(footer);
}

void RestockScreen::BuildStatus(Parent status) {
    // Each call adds another column that fills the same stack. The three groups therefore lie on
    // top of one another, and two shown at once would overlap.
    const auto group = [&] { return Column(status, {.gap = 6, .padding = {18, 12}}).At(Anchor::Fill); };

    auto idle = group();
    m_IdleGrp = idle;
    Label(idle, "Restock Time"_t, TextStyle::Small).OneLine();
    auto duration = Row(idle, {.gap = 12});
    Icon(duration, "icons/clock", 60);
    m_RestockTimeText = Label(duration, TextStyle::Heading).OneLine();

    auto restocking = group().Hidden();
    m_RestockingGrp = restocking;
    m_RestockStatusText = Label(restocking).OneLine();
    m_RestockingFillBar = ProgressBar(restocking, Palette::Neutral, 54);

    auto upgrading = group().Hidden();
    m_UpgradingGrp = upgrading;
    Label(upgrading, "Upgrading"_t).OneLine();
    m_UpgradingFillBar = ProgressBar(upgrading, Palette::Coins, 54);
}

void RestockScreen::BuildActions(Parent footer) {
    // Send is the one action that starts visible. It and Finish Now carry a cost row, while
    // Collect has none because the goods are already paid for.
    auto send = ActionButton(footer, "Send"_t, ButtonStyle::Confirm, [this] { OnPressStartRestocking(); });
    m_RestockButton = send.Named("Send");
    m_RestockCostRow = Make<CostRow>(send, "Cost", Surface::Button, TextStyle::Body);

    auto finish = ActionButton(footer, "Finish Now"_t, ButtonStyle::Brand, [this] { OnPressUseGemInstantFinish(); });
    m_InstantGemRestockButton = finish.Named("GemFinish").Hidden();
    m_InstantGemRestockCostRow = Make<CostRow>(finish, "Cost", Surface::Button, TextStyle::Body);

    auto collect = ActionButton(footer, "Collect"_t, ButtonStyle::Gold, [this] { OnPressClaimRestockedItem(); });
    m_CollectButton = collect.Named("Collect").Hidden();
    m_CollectButton->Add<Pulse>(0.04f);
}

}  // namespace mg
