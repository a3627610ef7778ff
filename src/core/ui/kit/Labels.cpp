/*
 * Makes texts, icons and the small marks put on other widgets. A label takes its size and colour
 * from a table by style, and an outline can be added afterwards from the size it then has.
 */
#include "core/ui/kit/Labels.h"

#include "core/ui/kit/Containers.h"
#include "core/ui/kit/Motion.h"
#include "engine/render/Sprite.h"

namespace mg::kit {
namespace {

struct TextLook {
    float size;
    Color color;
};

// Indexed by the value of TextStyle, so the rows must keep that enum's order.
constexpr TextLook kTextLooks[] = {
    {64, Palette::Text}, {46, Palette::Text}, {38, Palette::Text}, {38, Palette::QuietText}, {30, Palette::QuietText},
};
constexpr float kSmallestBeforeWrapping = 24;
constexpr float kOutlineShare = 0.1f;

}  // namespace

void Outline(UIText& text, Color color, Color outline) {
    TextFormat format = text.Format();
    // The width is fixed at the time of the call, so a later change of font size needs another
    // call: size 46 gives 4.6.
    format.outlineWidth = format.size * kOutlineShare;
    format.outlineColor = outline;
    text.SetFormat(format);
    text.m_Color = color;
}

Widget<UIText> Label(Parent parent, TextStyle style) {
    const TextLook& look = kTextLooks[static_cast<int>(style)];
    auto& text = parent->AddChild().Add<UIText>();
    text.SetFormat({.size = look.size, .minSize = kSmallestBeforeWrapping});
    return Widget(text).Tint(look.color);
}

Widget<UIText> Label(Parent parent, const Term& term, TextStyle style) {
    auto label = Label(parent, style);
    // With an empty key the label is left without a text, for the caller to set.
    if (!term.Key().empty()) label->SetText(term);
    return label;
}

Widget<UIImage> Icon(Parent parent, float size) { return Widget(parent->AddChild().Add<UIImage>()).Size(size); }

Widget<UIImage> Icon(Parent parent, std::string_view sprite, float size) {
    auto icon = Icon(parent, size);
    icon->m_Sprite = Sprites::Get(sprite);
    return icon;
}

Tag Badge(Parent parent, Color color, const Term& term) {
    // The minimum size keeps a badge with a single digit as wide as it is high.
    auto holder = Pill(Row(parent, {.padding = {18, 4}}), color).MinSize(48, 48);
    return {holder, Label(holder, term, TextStyle::Small).Tint(kWhite).OneLine()};
}

Box NotificationDot(Parent parent) {
    // The negative offset lets the dot stick out 8 units past its parent's corner.
    auto dot = Stack(parent).Named("NotificationDot").Size(44).At(Anchor::TopRight, -8);
    Backdrop(dot, Palette::Danger, kRound)->m_Shape->borderWidth = 5;
    dot.GetNode().Add<Pulse>();
    return dot;
}

}  // namespace mg::kit
