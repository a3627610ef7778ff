/*
 * Makes the nodes that lay out other nodes, and the coloured surfaces behind them. Rows, columns,
 * stacks and grids all pass through one helper that fills in the default alignment and sets the
 * layout. Surfaces are built from backdrops, each of which goes to the very back of its parent, so
 * the order of the calls decides what covers what.
 */
#include "core/ui/kit/Containers.h"

#include "engine/ui/Canvas.h"

namespace mg::kit {
namespace {

// Steps from 0 to 99 stay within their layer: a layer of value 3 with step 5 sorts at 305, and
// step 100 would reach the next layer.
constexpr int kStepsPerLayer = 100;

Box Arranged(Node& node, Flow flow, const FlowOptions& options, int columns = 1) {
    const Align align =
        options.align.value_or(flow == Flow::Row || flow == Flow::Stack ? Align::Center : Align::Stretch);
    UIRect& rect = UIRect::Of(node);
    rect.SetLayout({flow, options.gap, options.padding, align, options.justify, columns});
    return Box(rect);
}

}  // namespace

Box Layer(Node& node, UILayer layer, int step) {
    node.Add<Canvas>(static_cast<int>(layer) * kStepsPerLayer + step);
    node.Add<UIRaycaster>();
    return Box(*node.GetRect());
}

Box WorldLayer(Node& node, float unitsPerMetre) {
    node.Add<Canvas>(0, Canvas::Space::World);
    // At 200 units the scale is 0.005, so a box 100 wide spans half a world unit. The divisor must
    // not be zero.
    node.SetLocalScale(1 / unitsPerMetre);
    return Box(*node.GetRect());
}

Box SafeArea(Parent parent, Insets margin) { return Stack(parent).At(Anchor::Fill, margin).MaxWidth(kMaxColumnWidth); }

Box Stack(Parent parent, Insets padding) { return Arranged(parent->AddChild(), Flow::Stack, {.padding = padding}); }

Box Group(Parent parent) { return Stack(parent).At(Anchor::Fill); }

Box Row(Parent parent, FlowOptions options) { return AsRow(parent->AddChild(), options); }

Box Column(Parent parent, FlowOptions options) { return AsColumn(parent->AddChild(), options); }

Box Grid(Parent parent, int columns, FlowOptions options) {
    return Arranged(parent->AddChild(), Flow::Grid, options, columns);
}

Box Spacer(Parent parent) { return Stack(parent).Grow(); }

Box AsRow(Node& node, FlowOptions options) { return Arranged(node, Flow::Row, options); }

Box AsColumn(Node& node, FlowOptions options) { return Arranged(node, Flow::Column, options); }

Widget<UIImage> Shape(Parent parent, Color color, float radius) {
    auto& image = parent->AddChild().Add<UIImage>();
    image.m_Shape = UIShape{.radius = radius};
    return Widget(image).Tint(color);
}

Widget<UIImage> Backdrop(Parent parent, Color color, float radius) {
    auto backdrop = Shape(parent, color, radius).At(Anchor::Fill);
    // A later backdrop therefore lies behind an earlier one.
    backdrop.GetNode().SetSiblingIndex(0);
    return backdrop;
}

Widget<UIImage> Shadow(Parent parent, float radius) {
    // Opposite margins at top and bottom move the shadow down by 12 and keep its height.
    auto shadow = Backdrop(parent, Palette::Dim.WithAlpha(0.3f), radius).Margin({0, 12, 0, -12});
    shadow->m_Shape->softness = 18;
    return shadow;
}

Widget<UIImage> Blocker(Parent parent) {
    return Widget(parent->Spawn<UIImage>("Blocker")).At(Anchor::Fill).BlocksPresses();
}

Box Panel(Box box) {
    Backdrop(box, Palette::Panel, kPanelRadius).BlocksPresses();
    // Has to follow the backdrop, or the shadow would be drawn over the panel.
    Shadow(box);
    return box;
}

Box Inset(Box box) {
    Backdrop(box, Palette::Inset);
    return box;
}

Box Card(Box box) {
    Backdrop(box, Palette::Card).Named("Surface");
    // Made second to lie behind the surface, and shifted down so that 6 units of it show as the
    // lip.
    Backdrop(box, Color::Hex(0xDCCBA8)).Margin({0, 6, 0, -6});
    return box;
}

Box Pill(Box box, Color color) {
    Backdrop(box, color, kRound);
    return box;
}

}  // namespace mg::kit
