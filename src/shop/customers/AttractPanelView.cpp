/*
 * Builds the attract panel: a column with the mega blast button above the round attract button,
 * and a pill with the head count beside the latter. Presses go straight to the manager, while the
 * texts, the fill and the clips are kept in members for the panel's show and play methods. The
 * waves and the +1 are one-shot effects that rest inactive between plays.
 */
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"
#include "shop/customers/AttractPanel.h"
#include "shop/customers/CustomerManager.h"

namespace mg {
namespace {

using namespace kit;

// Hidden again once its clip has run.
Animation* OneShot(Node* node, AnimationClip clip) {
    // The node starts inactive, and the event at the clip's end makes it so again. Whoever replays
    // the clip has to activate the node first, as the panel's play methods do.
    node->SetActive(false);
    return &node->Add<Animation>(clip.Event(clip.Length(), [](Node& shown) { shown.SetActive(false); }));
}

// A ring that spreads from its parent's edge and fades.
Animation* Wave(Parent parent, Color color, float reach, float seconds) {
    // The fill is fully transparent, so only the border is seen as the ring grows.
    auto ring = Shape(parent, color.WithAlpha(0), kRound).At(Anchor::Fill);
    ring->m_Shape->borderWidth = 10;
    ring->m_Shape->borderColor = color;
    return OneShot(
        ring,
        AnimationClip("Wave").Scale("", {{0, 1}, {seconds, reach, Ease::OutCubic}}).Alpha("", {{0, 1}, {seconds, 0}}));
}

Animation* PlusOne(Parent parent) {
    constexpr float kAbove = 72;
    auto row = Row(parent).At(Anchor::Top, {0, -kAbove, 0, 0});
    Label(row, TextStyle::Heading).Outlined().OneLine()->SetText("+1");
    Icon(row, "icons/customer", 60);
    // It stays opaque for the first 0.4 seconds of its climb and fades over the remaining 0.3.
    return OneShot(row, AnimationClip("Rise")
                            .Position("", {{0, {0, -24, 0}}, {0.7f, {0, 36, 0}, Ease::OutCubic}})
                            .Alpha("", {{0, 1}, {0.4f, 1}, {0.7f, 0}}));
}

}  // namespace

void AttractPanel::Build() {
    // Starts enlarged and settles at 1, so the pill is back at its normal size after each bump.
    // Being static, the clip is built once.
    static const auto kBump = AnimationClip("Bump").Scale("", {{0, 1.25f}, {0.3f, 1, Ease::OutBack}});
    auto column = AsColumn(GetNode(), {.gap = 12, .align = Align::Center, .justify = Align::End});

    // Starts hidden, and nothing in this class shows it; that is left to users of the public
    // m_MegaBlastBtn.
    auto megaBlast = Stack(column).Hidden();
    m_MegaBlastBtn = megaBlast;
    m_MegaBlastWaveAnim = Wave(megaBlast, Palette::Coins, 5, 1.2f);
    TileButton(megaBlast, "icons/bolt", "Mega Blast"_t, ButtonStyle::Brand,
               [this] { m_Manager.OnPressMegaBlastButton(); })
        .Named("MegaBlastButton")
        .GetNode()
        .Add<Pulse>(0.06f);

    // Both also place the count: its left edge is 216 + 12 = 228 from the button's left, which
    // clears the button by the gap.
    constexpr float kButtonSize = 216, kGap = 12;
    auto button = Stack(column).Named("AttractButton").Size(kButtonSize);
    m_AttractBtn = button;
    m_TapWaveAnim = Wave(button, kWhite, 1.5f, 0.4f);
    Backdrop(button, Palette::Text, kRound).BlocksPresses();
    // The inset of 6 here and of 21 for the face leave a ring 15 wide, in which the radial fill
    // shows the progress.
    m_FillBar = Shape(button, Palette::Coins, kRound).At(Anchor::Fill, 6);
    m_FillBar->m_FillMethod = FillMethod::Radial;
    auto face = Shape(button, Palette::Neutral.Mixed(kWhite, 0.15f), kRound).At(Anchor::Fill, 21);
    face->m_Shape->bottomTint = Color{0.75f, 0.75f, 0.85f};
    Icon(face, "icons/attract", 108).At(Anchor::Top, 12);
    m_TimerLeft = Label(face).Outlined().OneLine().Size(132, 48).At(Anchor::Bottom, 12);
    Pressable(button, [this] { m_Manager.OnPressMarketingCallButton(); });

    // Beside the button rather than above it, where the vehicles' labels are.
    auto count = Pill(Row(button, {.gap = 6, .padding = {12, 0, 18, 0}}))
                     .Height(60)
                     .MinSize(156, 0)
                     .At(Anchor::Left, {kButtonSize + kGap, 0, -2 * kButtonSize, 0});
    Icon(count, "icons/customer", 48);
    m_TotalCurrentCustomerCountText = Label(count).Named("CustomerCount").Tint(kWhite).OneLine();
    m_CustomerAddedAnim = &count.GetNode().Add<Animation>(kBump);
    m_CustomerAddedPopup = PlusOne(count);

    // Gives the count a text at once. The timer needs none here: m_ShownTenths starts at -1, which
    // no clamped time equals, so the first ShowTimer writes it.
    ShowCount(0, false);
}

}  // namespace mg
