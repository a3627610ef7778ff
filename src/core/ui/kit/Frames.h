#pragma once

// The frames that screens are built in.

#include "core/ui/kit/Buttons.h"

namespace mg::kit {

struct Frame {
    // Everything, with the dimming: the node that the screen shows and hides.
    Box root;
    Box panel;
    // The column for the screen's content.
    Box body;
    Widget<UIText> title;
};

// A panel as high as its content, in the middle of the dimmed shop. With `onClose` it has a close button.
Frame Popup(Parent layer, const Term& title, Action onClose = {});
// A panel from below the currencies to the bottom of the screen, for lists: let one child of its body Grow.
Frame Sheet(Parent layer, const Term& title, Action onClose = {});
// One page of the pager: opaque, with its title under the currencies and its body above the bottom bar.
Frame Page(Parent page, const Term& title);

// Darkens all that lies behind, and takes its presses.
Widget<UIImage> Dimmer(Parent parent);
// A place of honour for a picture: a disc with slowly turning rays.
Box Spotlight(Parent parent, float size, Color color = Palette::Coins);

}  // namespace mg::kit
