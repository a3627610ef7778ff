#pragma once

// What the kit's functions return: a brief grip on something just made, to place it and to keep a pointer to it.
//
//     m_LevelText = Label(row, "Level"_t, TextStyle::Heading).Grow().AlignLeft();  // a UIText*
//     m_LockedGrp = Column(body, {.gap = 12}).Named("Locked").Hidden();            // a Node*

#include "core/ui/kit/Theme.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mg::kit {

// Gives a text the outline that it needs on a colour or over the shop.
void Outline(UIText& text, Color color, Color outline);

template <class T>
class Widget {
public:
    explicit Widget(T& item) : Widget(item, item.GetNode()) {}
    // `content` is where the children of this widget go.
    Widget(T& item, Node& content) : m_Item(&item), m_Content(&content) {}

    T* operator->() const { return m_Item; }
    T& operator*() const { return *m_Item; }
    operator T*() const { return m_Item; }
    operator Node*() const { return &GetNode(); }
    Node& GetNode() const { return m_Item->GetNode(); }
    Node& Content() const { return *m_Content; }

    // The name by which scripts and tests find it.
    Widget Named(std::string name) const { return GetNode().SetName(std::move(name)), *this; }
    Widget Hidden() const { return GetNode().SetActive(false), *this; }
    Widget Tilted(float degrees) const { return GetNode().SetLocalRotation(Euler(0, 0, degrees)), *this; }

    Widget Width(float width) const { return With(&Placement::width, width); }
    Widget Height(float height) const { return With(&Placement::height, height); }
    Widget Size(float width, float height) const { return Width(width).Height(height); }
    Widget Size(float side) const { return Size(side, side); }
    Widget MinSize(float width, float height) const { return With(&Placement::minSize, Vec2(width, height)); }
    Widget MaxWidth(float width) const { return With(&Placement::maxWidth, width); }
    // Takes a share of what its row or column has to spare. Give it no fixed length along that direction.
    Widget Grow(float share = 1) const { return With(&Placement::grow, share); }
    Widget Margin(Insets margin) const { return With(&Placement::margin, margin); }
    Widget Pivot(float x, float y) const { return With(&Placement::pivot, Vec2(x, y)); }
    // Leaves the flow and holds on to the parent. A negative margin lets it stick out.
    Widget At(Anchors anchors, Insets margin = {}) const { return With(&Placement::anchors, anchors).Margin(margin); }
    Widget Clipped() const { return GetNode().GetRect()->m_ClipsChildren = true, *this; }

    // For images and texts.
    Widget Tint(Color color) const { return m_Item->m_Color = color, *this; }
    Widget BlocksPresses() const { return m_Item->m_RaycastTarget = true, *this; }

    // For texts.
    Widget AlignLeft() const { return With(&TextFormat::align, TextAlign::Left); }
    Widget AlignRight() const { return With(&TextFormat::align, TextAlign::Right); }
    Widget OneLine() const { return With(&TextFormat::wrap, false); }
    Widget FontSize(float size) const { return With(&TextFormat::size, size); }
    Widget Outlined(Color color = kWhite, Color outline = Palette::Text) const {
        return Outline(*m_Item, color, outline), *this;
    }

private:
    template <class Field, class Value>
    Widget With(Field Placement::*field, Value value) const {
        UIRect& rect = UIRect::Of(GetNode());
        Placement placement = rect.GetPlacement();
        placement.*field = value;
        rect.SetPlacement(placement);
        return *this;
    }

    template <class Field>
    Widget With(Field TextFormat::*field, Field value) const {
        TextFormat format = m_Item->Format();
        format.*field = value;
        m_Item->SetFormat(format);
        return *this;
    }

    T* m_Item;
    Node* m_Content;
};

using Box = Widget<UIRect>;

// Where a new widget goes: a node, or another widget.
class Parent {
public:
    Parent(Node& node) : m_Node(&node) {}
    Parent(Node* node) : m_Node(node) {}
    template <class T>
    Parent(const Widget<T>& widget) : m_Node(&widget.Content()) {}

    Node* operator->() const { return m_Node; }
    Node& operator*() const { return *m_Node; }

private:
    Node* m_Node;
};

// A component of one's own, such as a list's row, on a new child, ready to be placed like any widget.
template <class T, class... Args>
Widget<T> Make(Parent parent, std::string name, Args&&... args) {
    Node& node = parent->AddChild(std::move(name));
    UIRect::Of(node);
    return Widget<T>(node.Add<T>(std::forward<Args>(args)...));
}

}  // namespace mg::kit
