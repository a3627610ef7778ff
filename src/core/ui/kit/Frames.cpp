/*
 * Assembles the frames that hold a screen's content. Pop-ups and sheets start from a dimmed group,
 * add a panel with its own entrance motion, and share one helper for the surface, title bar and
 * body. Pages are opaque and lay their title above the panel instead. Each returns its root, so
 * that the whole frame can be shown or hidden at once.
 */
#include "core/ui/kit/Frames.h"

#include "core/ui/kit/Containers.h"
#include "core/ui/kit/Labels.h"
#include "core/ui/kit/Motion.h"

namespace mg::kit {
namespace {

constexpr float kTitleBarHeight = 144;

Frame Dress(Box root, Box panel, const Term& title, Action onClose) {
    auto bar = Stack(Panel(panel)).Height(kTitleBarHeight);
    Backdrop(bar, Palette::Brand, kPanelRadius);
    // Covers the lower rounded corners of the bar, so that it meets the body in a straight edge.
    Shape(bar, Palette::Brand).At(Anchor::BottomEdge).Height(kPanelRadius);
    Shape(bar, Palette::Brand.Mixed(Palette::Text, 0.35f)).At(Anchor::BottomEdge).Height(8);
    auto label = Label(bar, title, TextStyle::Title).Tint(kWhite).OneLine();
    // The wider inset keeps the title clear of the close button, and being the same on both sides
    // it keeps the title centred. The action is tested here, before the next line moves it away.
    label.At(Anchor::Fill, {onClose ? 144.f : 36.f, 12});
    if (onClose) CloseButton(bar, std::move(onClose)).At(Anchor::TopRight, 10);
    return {root, panel, Column(panel, {.gap = 24, .padding = 36}), label};
}

Box DimmedGroup(Parent layer) {
    auto root = Group(layer).Named("ScreenGroup");
    // Inside the group, so the dimming comes and goes with the panel.
    Dimmer(root);
    return root;
}

}  // namespace

Frame Popup(Parent layer, const Term& title, Action onClose) {
    auto root = DimmedGroup(layer);
    auto panel = Column(SafeArea(root, {0, kTopBarHeight, 0, 48})).Width(960);
    panel.GetNode().Add<PopIn>();
    return Dress(root, panel, title, std::move(onClose));
}

Frame Sheet(Parent layer, const Term& title, Action onClose) {
    auto root = DimmedGroup(layer);
    auto panel = Column(root).At(Anchor::Fill, {24, kTopBarHeight + 12, 24, 24}).MaxWidth(1200);
    panel.GetNode().Add<SlideIn>();
    const Frame frame = Dress(root, panel, title, std::move(onClose));
    // Lays out the body again for lists: narrower padding, children from the top down, and all the
    // height that the title bar leaves.
    AsColumn(frame.body.GetNode(), {.gap = 24, .padding = 24, .justify = Align::Start}).Grow();
    return frame;
}

Frame Page(Parent page, const Term& title) {
    auto root = Group(page).Named("PageGroup");
    Backdrop(root, Color::Hex(0x8B7CF0), 0).BlocksPresses()->m_Shape->bottomTint = Color::Hex(0xA8A0D8);
    auto frame = Column(root).At(Anchor::Fill, {24, kTopBarHeight, 24, kBottomBarHeight + 24}).MaxWidth(1200);
    auto label = Label(frame, title, TextStyle::Title).Outlined().OneLine().Height(108);
    auto body = Panel(Column(frame, {.gap = 24, .padding = 24, .justify = Align::Start})).Grow();
    return {root, frame, body, label};
}

Widget<UIImage> Dimmer(Parent parent) { return Backdrop(parent, Palette::Dim, 0).Named("Dimmer").BlocksPresses(); }

Box Spotlight(Parent parent, float size, Color color) {
    auto spot = Stack(parent).Size(size);
    // Made before the rays so as to lie under them; a size of 420 gives a disc of 294 with a
    // softness of 63.
    auto glow = Shape(spot, color.WithAlpha(0.4f), kRound).Size(size * 0.7f);
    glow->m_Shape->softness = size * 0.15f;
    Icon(spot, "icons/rays", size).Tint(color.WithAlpha(0.6f)).GetNode().Add<Spin>();
    return spot;
}

}  // namespace mg::kit
