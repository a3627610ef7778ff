/*
 * Builds the tile as a stretched card: a picture stack with the tick and the amount on it, and
 * lines of text above and below. The pointers kept here are what the setters fill and show later.
 * Build ends by hiding the parts, so a new tile is blank.
 */
#include "core/ui/GenericObjectDisplayUI.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"

namespace mg {

void GenericObjectDisplayUI::Build() {
    using namespace kit;
    // One clip serves every tile; OutBack carries the scale a little past 1 before it settles.
    static const auto kPopIn = AnimationClip("PopIn").Scale("", {{0, 0}, {0.25f, 1, Ease::OutBack}});

    UIRect::Of(GetNode()).SetLayout({.align = Align::Stretch, .justify = Align::Stretch});
    auto card = Card(Column(GetNode(), {.padding = 18, .align = Align::Center, .justify = Align::Start}));
    m_Anim = &card.GetNode().Add<Animation>(kPopIn);

    m_TopText = Label(card, TextStyle::Small).Tint(Palette::Brand).OneLine().Height(48);
    // At an icon size of 180 the stack is 204 wide, which leaves a rim of 12 around the centred
    // icon.
    auto picture = Stack(card).Size(m_IconSize + 24).Margin({0, 6});
    Backdrop(picture, Palette::Inset, kRound);
    m_Image = Icon(picture, m_IconSize).At(Anchor::Center);
    auto tick = Shape(picture, Palette::Confirm, kRound).Size(72).At(Anchor::TopRight, {-24, 0});
    Icon(tick, "icons/check", 48);
    m_ImageMini = tick;
    m_AmountText = Label(picture, TextStyle::Heading).Outlined().OneLine().At(Anchor::Bottom, -12);

    m_NameText = Label(card).Height(84);
    m_LevelText = Label(card, TextStyle::Quiet).OneLine().Height(60);
    m_AmountBottomText = Label(card, TextStyle::Heading).Tint(Palette::Confirm).OneLine().Height(60);
    m_MoneyText = Label(card, TextStyle::Heading).Outlined(Palette::Coins).OneLine().Height(60);
    HideAll();
}

}  // namespace mg
