#pragma once

// The kit's buttons, switches and tabs. Sounds are the screens' business.

#include "core/ui/kit/Widget.h"
#include "engine/ui/UIButton.h"

namespace mg::kit {

using Action = UIButton::Action;

// A coloured button with a lower lip, which squashes when pressed. Its content is a row.
class PushButton final : public Component {
public:
    void SetStyle(ButtonStyle style);
    // Grey and deaf, or back in its own style.
    void SetInteractable(bool interactable);

    UIButton* m_Button = nullptr;
    // Empty and hidden until a button has a text.
    UIText* m_Label = nullptr;
    Node* m_Face = nullptr;

private:
    void Build() override;
    void Paint();

    UIImage* m_Top = nullptr;
    UIImage* m_Lip = nullptr;
    ButtonStyle m_Style = ButtonStyle::Neutral;
};

Widget<PushButton> Button(Parent parent, const Term& text, ButtonStyle style, Action onClick);
// Without a text: add an icon, a price or a column of them to it.
Widget<PushButton> Button(Parent parent, ButtonStyle style, Action onClick);
// Square, with one picture.
Widget<PushButton> IconButton(Parent parent, std::string_view sprite, ButtonStyle style, Action onClick,
                              float size = kMinPressable);
// A picture over a short caption, for the shop page and the action bar.
Widget<PushButton> TileButton(Parent parent, std::string_view sprite, const Term& caption, ButtonStyle style,
                              Action onClick);
// The red cross, named "Close".
Widget<PushButton> CloseButton(Parent parent, Action onClick);

// Makes any node pressable; it shrinks a little while it is held.
UIButton& Pressable(Node* node, Action onClick);

// An on-off switch. It only shows a state: the screen's action decides, then calls SetOn.
class Switch final : public Component {
public:
    void SetOn(bool on);

private:
    void Build() override;

    UIImage* m_Track = nullptr;
    UIRect* m_Knob = nullptr;
};

Widget<Switch> Toggle(Parent parent, Action onClick);

struct Tab {
    Term text;
    std::string sprite;
};

// A row of tabs, named "Tab0", "Tab1" and so on. It only shows which is chosen: the screen's action calls Select.
class TabBar final : public Component {
public:
    void Add(const Tab& tab, Action onClick);
    void Select(int index);
    Node& TabNode(int index) const { return *m_Tabs.at(index).node; }

private:
    struct Entry {
        Node* node;
        UIImage* highlight;
        UIText* label;
    };
    std::vector<Entry> m_Tabs;
};

Widget<TabBar> Tabs(Parent parent, const std::vector<Tab>& tabs, std::function<void(int)> onClick);

}  // namespace mg::kit
