#pragma once

// The kit's texts and pictures.

#include "core/ui/kit/Widget.h"

namespace mg::kit {

// A term follows the language by itself; the empty form is for what the screen fills in.
Widget<UIText> Label(Parent parent, const Term& term, TextStyle style = TextStyle::Body);
Widget<UIText> Label(Parent parent, TextStyle style = TextStyle::Body);

// A square picture: `Icon(row, "icons/coin", 64)`, or one whose sprite the screen sets.
Widget<UIImage> Icon(Parent parent, std::string_view sprite, float size);
Widget<UIImage> Icon(Parent parent, float size);

// A small coloured capsule with a text in it, such as "NEW" or a count.
struct Tag {
    Box holder;
    Widget<UIText> text;
};
Tag Badge(Parent parent, Color color, const Term& term = {});
// The red dot on the corner of a button behind which something waits.
Box NotificationDot(Parent parent);

}  // namespace mg::kit
