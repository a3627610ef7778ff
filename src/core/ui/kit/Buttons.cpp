/*
 * Builds the pressable widgets out of rows, shapes and labels, and puts a UIButton on each node
 * that takes presses. Push buttons keep that component on their outer node and draw on an inner
 * face, which alone is squashed. The free functions make a button, style it, store the action and
 * then fill the face. Switches and tabs keep no record of their state: they only recolour or move
 * their parts when told to.
 */
#include "core/ui/kit/Buttons.h"

#include "core/ui/kit/Containers.h"
#include "core/ui/kit/Labels.h"

namespace mg::kit {
namespace {

constexpr float kButtonRadius = 32;
constexpr float kLipHeight = 12;
constexpr Vec3 kSquashed{1.03f, 0.9f, 1};
constexpr float kHeldScale = 0.97f;

// Indexed by the value of ButtonStyle, so the order here must follow that enum.
constexpr Color kButtonColors[] = {Palette::Confirm,  Palette::Neutral, Palette::Danger,
                                   Palette::Disabled, Palette::Brand,   Color::Hex(0xF5A623)};

}  // namespace

void PushButton::Build() {
    AsRow(GetNode(), {.align = Align::Stretch}).MinSize(kMinPressable, kMinPressable);
    // The extra bottom padding centres the content on the part above the lip. The pivot on the
    // bottom edge makes a squashed face sink instead of shrinking towards its middle.
    auto face = Row(GetNode(), {.gap = 12, .padding = {24, 12, 24, 12 + kLipHeight}}).Grow().Pivot(0.5f, 0);
    m_Face = face;
    // Stops 12 units short of the bottom, where the lip shows.
    m_Top = Backdrop(face, kWhite, kButtonRadius).Margin({0, 0, 0, kLipHeight});
    // Each backdrop is put behind its siblings, so the lip has to be made after the top to lie
    // under it.
    m_Lip = Backdrop(face, kWhite, kButtonRadius);
    m_Top->m_Shape->bottomTint = Color{0.88f, 0.88f, 0.88f};
    m_Label = Label(face, TextStyle::Heading).OneLine().Hidden();

    m_Button = &GetNode().Add<UIButton>();
    m_Button->m_OnHeldChanged = [this](bool held) { m_Face->SetLocalScale(held ? kSquashed : Vec3(1)); };
}

void PushButton::SetStyle(ButtonStyle style) {
    m_Style = style;
    Paint();
}

void PushButton::SetInteractable(bool interactable) {
    m_Button->m_Interactable = interactable;
    Paint();
}

// The disabled look is chosen here without touching the stored style, which is how enabling the
// button brings its colour back. It needs the parts that Build makes.
void PushButton::Paint() {
    const Color color = kButtonColors[static_cast<int>(m_Button->m_Interactable ? m_Style : ButtonStyle::Disabled)];
    m_Top->m_Color = color.Mixed(kWhite, 0.12f);
    m_Lip->m_Color = color.Mixed(Palette::Text, 0.38f);
    Outline(*m_Label, kWhite, color.Mixed(Palette::Text, 0.5f));
}

Widget<PushButton> Button(Parent parent, ButtonStyle style, Action onClick) {
    auto button = Make<PushButton>(parent, "Button");
    button->SetStyle(style);
    button->m_Button->m_OnClick = std::move(onClick);
    // The widget pairs the component with its face, so that content added to the button is
    // squashed along with it.
    return {*button, *button->m_Face};
}

Widget<PushButton> Button(Parent parent, const Term& text, ButtonStyle style, Action onClick) {
    auto button = Button(parent, style, std::move(onClick)).MinSize(264, 132);
    button->m_Label->SetText(text);
    // Build leaves the label hidden, so setting the text alone would show nothing.
    button->m_Label->GetNode().SetActive(true);
    return button;
}

Widget<PushButton> IconButton(Parent parent, std::string_view sprite, ButtonStyle style, Action onClick, float size) {
    auto button = Button(parent, style, std::move(onClick)).Size(size);
    Icon(button, sprite, size * 0.62f);
    return button;
}

Widget<PushButton> TileButton(Parent parent, std::string_view sprite, const Term& caption, ButtonStyle style,
                              Action onClick) {
    auto button = Button(parent, style, std::move(onClick)).Size(192);
    // The insets leave 192 - 12 - 18 = 162 units of height, enough for the icon's 108 and the
    // caption's 48.
    auto column = Column(button).At(Anchor::Fill, {10, 12, 10, 6 + kLipHeight});
    Icon(column, sprite, 108).Named("Icon");
    // Moved after the icon is made, so that the caption comes below it in the column.
    button->m_Label->GetNode().SetParent(column.GetNode());
    button->m_Label->GetNode().SetActive(true);
    Widget(*button->m_Label).FontSize(32).Height(48)->SetText(caption);
    // Paints again because the outline's width is taken from the font size: 32 now gives 3.2.
    button->SetStyle(style);
    return button;
}

Widget<PushButton> CloseButton(Parent parent, Action onClick) {
    return IconButton(parent, "icons/close", ButtonStyle::Danger, std::move(onClick)).Named("Close");
}

UIButton& Pressable(Node* node, Action onClick) {
    auto& button = node->Add<UIButton>();
    button.m_OnClick = std::move(onClick);
    button.m_OnHeldChanged = [node](bool held) {
        // Multiplies the present scale, so a node that has its own scale gets it back: 1 becomes
        // 0.97, then 1 again. This relies on each hold being followed by one release.
        node->SetLocalScale(node->LocalScale() * (held ? kHeldScale : 1 / kHeldScale));
    };
    return button;
}

void Switch::Build() {
    // The press area is larger than the track that is seen.
    Box(UIRect::Of(GetNode())).Size(156, kMinPressable);
    auto track = Shape(GetNode(), kWhite, kRound).Size(144, 84);
    m_Track = track;
    // The knob's 66 and a margin of 9 on either side make up the track's height of 84.
    m_Knob = &Shape(track, kWhite, kRound).Size(66).Margin(9)->GetRect();
    SetOn(false);
}

void Switch::SetOn(bool on) {
    m_Track->m_Color = on ? Palette::Confirm : Palette::Disabled;
    m_Knob->SetAnchors(on ? Anchor::Right : Anchor::Left);
}

Widget<Switch> Toggle(Parent parent, Action onClick) {
    auto toggle = Make<Switch>(parent, "Toggle");
    Pressable(toggle, std::move(onClick));
    return toggle;
}

void TabBar::Add(const Tab& tab, Action onClick) {
    // Named before the entry is stored, so the count is still this tab's index and the first one
    // is "Tab0".
    auto cell = Row(GetNode(), {.gap = 12, .padding = {18, 12}}).Grow().Named(fmt::format("Tab{}", m_Tabs.size()));
    auto highlight = Backdrop(cell, Palette::Brand, kInsetRadius - 6).Margin(8);
    if (!tab.sprite.empty()) Icon(cell, tab.sprite, 60);
    auto label = Label(cell, tab.text).OneLine();
    // A tab without a text has its label switched off, so that it takes no part in the row.
    label.GetNode().SetActive(!tab.text.Key().empty());
    Pressable(cell, std::move(onClick));
    m_Tabs.push_back({cell, highlight, label});
}

// An index outside the list, such as -1, leaves no tab highlighted.
void TabBar::Select(int index) {
    for (int i = 0; i < std::ssize(m_Tabs); ++i) {
        m_Tabs[i].highlight->SetEnabled(i == index);
        m_Tabs[i].label->m_Color = i == index ? kWhite : Palette::QuietText;
    }
}

Widget<TabBar> Tabs(Parent parent, const std::vector<Tab>& tabs, std::function<void(int)> onClick) {
    auto bar = Make<TabBar>(parent, "Tabs").Height(kMinPressable);
    Inset(AsRow(bar.GetNode(), {.align = Align::Stretch}));
    // Each tab holds its own copy of the handler together with its index, so neither the argument
    // nor the loop variable has to outlive this call.
    for (int i = 0; i < std::ssize(tabs); ++i) bar->Add(tabs[i], [onClick, i] { onClick(i); });
    // Shows the first tab as chosen without calling the handler; with no tabs it does nothing.
    bar->Select(0);
    return bar;
}

}  // namespace mg::kit
