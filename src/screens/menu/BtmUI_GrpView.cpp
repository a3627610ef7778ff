/*
 * Builds one bar button and the four clips that raise and sink it. The clips address their targets
 * by the node names Icon and Tab, and the selection code picks a clip by its name, so a renamed
 * node or clip has to be changed in both places.
 */
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Canvas.h"
#include "screens/menu/BtmUI_Grp.h"

namespace mg {
namespace {

constexpr float kRise = 54, kFarRise = 66;
constexpr float kRisenScale = 1.3f;
constexpr float kTabDrop = -36;

// Ends with the height, scale and tab position at which Sink begins, so the two join without a
// jump when given the same height. OutBack overshoots its end a little before it settles.
AnimationClip Rise(std::string name, float height) {
    return AnimationClip(std::move(name))
        .Position("Icon", {{0, 0}, {0.22f, {0, height, 0}, Ease::OutBack}})
        .Scale("Icon", {{0, 1}, {0.22f, kRisenScale, Ease::OutBack}})
        .Position("Tab", {{0, {0, kTabDrop, 0}}, {0.18f, 0, Ease::OutBack}})
        .Alpha("Tab", {{0, 0}, {0.08f, 1}});
}

AnimationClip Sink(std::string name, float height) {
    return AnimationClip(std::move(name))
        .Position("Icon", {{0, {0, height, 0}}, {0.14f, 0}})
        .Scale("Icon", {{0, kRisenScale}, {0.14f, 1}})
        .Position("Tab", {{0, 0}, {0.14f, {0, kTabDrop, 0}}})
        .Alpha("Tab", {{0, 1}, {0.14f, 0}});
}

}  // namespace

void BtmUI_Grp::Build() {
    using namespace kit;
    Node& cell = GetNode();

    auto tab = Shape(cell, kWhite, 44).At(Anchor::Fill, {6, 0, 6, -60}).Named("Tab");
    tab->m_Shape->bottomTint = Color::Hex(0x8E88C8);
    tab->m_Shape->borderWidth = 6;
    tab->m_Shape->borderColor = Color::Hex(0xDAD3FF);
    // Starts transparent, since only a rising clip makes the tab visible. ShowSelected changes its
    // tint but not its alpha.
    CanvasGroup::Of(tab.GetNode()).m_Alpha = 0;
    m_BGImage = tab;

    auto icon = Stack(cell).Size(108).At(Anchor::Bottom, {0, 27}).Named("Icon");
    // The squeeze scales this inner group, because the clips write the scale of Icon itself and
    // would overwrite it. A squeezed icon that has risen is therefore 1.3 * 0.8 = 1.04 times its
    // size.
    auto picture = Group(icon);
    m_IconScaleGrp = picture;
    const auto glow = [&](Color color) {
        auto disc = Shape(picture, color, kRound).Size(96).Hidden();
        disc->m_Shape->softness = 24;
        return disc;
    };
    m_HighlightBG = glow(Palette::Coins.WithAlpha(0.7f));
    m_IconWhite = glow(kWhite.WithAlpha(0.55f));
    Icon(picture, m_Sprite, 108);
    m_LockedIcon = Icon(picture, "icons/lock", 60).At(Anchor::BottomRight, -6).Hidden();
    m_NotificationIcon = NotificationDot(picture).Hidden();

    m_Text = Label(cell, m_Caption).Outlined().OneLine().At(Anchor::BottomEdge, {24, 18}).Height(54);

    auto arrows = Row(cell, {.justify = Align::Stretch}).At(Anchor::Across, {20, 0});
    Icon(arrows, "icons/left", 32).Tint(kWhite.WithAlpha(0.6f));
    Icon(arrows, "icons/right", 32).Tint(kWhite.WithAlpha(0.6f));
    m_ArrowGrp = arrows;
    // An empty marker whose position SqueezeIfLabelIsLow copies to the arrows.
    m_ArrowGrpHighPos = Stack(cell).At(Anchor::Top, {0, 72});

    // The far pair differs from the near one only in its name and its height, 66 against 54.
    m_PopupAnim =
        &cell.Add<Animation>(Rise("BottomIconPopup", kRise), Sink("BottomIconPopupReverse", kRise),
                             Rise("BottomIconPopupFar", kFarRise), Sink("BottomIconPopupReverseFar", kFarRise));
}

}  // namespace mg
