#pragma once

// The kit's rows, columns and the surfaces that they lie on.

#include "core/ui/kit/Widget.h"

namespace mg::kit {

struct FlowOptions {
    float gap = 0;
    Insets padding;
    // Across the flow. Unless set, a row centres its children and a column stretches them to its width.
    std::optional<Align> align;
    // Along the flow; Stretch spreads the children from end to end.
    Align justify = Align::Center;
};

// Makes the node a screen canvas that takes presses. Within one layer, a higher `step`, then the later made, is in
// front.
Box Layer(Node& node, UILayer layer, int step = 0);
// Makes the node a canvas in the shop, `unitsPerMetre` canvas units to one unit of the world.
Box WorldLayer(Node& node, float unitsPerMetre = 200);
// Fills its parent, but no wider than the portrait column.
Box SafeArea(Parent parent, Insets margin = {});

// Children one over the other, in the middle or where they are anchored.
Box Stack(Parent parent, Insets padding = {});
// A stack that fills its parent: the usual node for showing and hiding things together.
Box Group(Parent parent);
Box Row(Parent parent, FlowOptions options = {});
Box Column(Parent parent, FlowOptions options = {});
Box Grid(Parent parent, int columns, FlowOptions options = {});
// Takes up a row's or column's spare length.
Box Spacer(Parent parent);

// Makes a node that already exists, such as a component's own, a row or a column.
Box AsRow(Node& node, FlowOptions options = {});
Box AsColumn(Node& node, FlowOptions options = {});

// A rounded rectangle of one colour.
Widget<UIImage> Shape(Parent parent, Color color, float radius = 0);
// The same, filling its parent, behind the children that it has or will get.
Widget<UIImage> Backdrop(Parent parent, Color color, float radius = kInsetRadius);
// A soft shadow under its parent. Add it after the backdrop.
Widget<UIImage> Shadow(Parent parent, float radius = kPanelRadius);
// An invisible sheet over its parent that keeps presses from whatever lies behind.
Widget<UIImage> Blocker(Parent parent);

// These give a row, column or stack its surface, and hand it back: `Inset(Row(body, {.gap = 24, .padding = 24}))`.
// Cream, with a shadow; it takes the presses on it.
Box Panel(Box box);
// A darker hollow in a panel.
Box Inset(Box box);
// White, with a lip: a list's row or a tile.
Box Card(Box box);
// A capsule for figures over the shop.
Box Pill(Box box, Color color = Palette::Smoke);

}  // namespace mg::kit
