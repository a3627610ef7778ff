/*
 * Builds the node tree of the pack reveal and wires its presses to the screen's handlers. The
 * order of creation matters, since pieces in the same place are stacked: the backdrop that takes
 * general taps comes first, and the close-up of a single card last. The result area holds both a
 * small layout for one pack and a grid for several. The steps of the reveal then switch these
 * nodes on and off.
 */
#include "cards/packs/CardCloseUp.h"
#include "cards/packs/CardGrid.h"
#include "cards/packs/FameTally.h"
#include "cards/packs/OpenPackCardScreen.h"
#include "cards/packs/PackDraw.h"
#include "cards/packs/PackStage.h"
#include "cards/packs/PrizeCard.h"
#include "cards/packs/RevealEffects.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Canvas.h"

namespace mg {
namespace {

using namespace kit;

constexpr Color kNightSky = Color::Hex(0x3B2F8F), kNightSkyFloor = Color::Hex(0x6A5F80);
constexpr Color kStageLight = Color::Hex(0xB9A6FF, 0.3f);
constexpr float kLayoutCardWidth = 396;

const AnimationClip& GlowFadeIn() {
    // A function-local static, so the clip is built on first use and shared by later calls.
    static const auto clip =
        AnimationClip("GlowFadeIn").Alpha("", {{0, 0}, {0.6f, 1}}).Scale("", {{0, 0.4f}, {0.8f, 1, Ease::OutCubic}});
    return clip;
}

// The button in one of its looks, over the others.
Widget<PushButton> DoubleFameButton(Parent parent, ButtonStyle style, Action onClick) {
    auto button = Button(parent, style, std::move(onClick)).At(Anchor::Fill);
    Icon(button, "icons/fame", 84);
    Label(button, "Collect Double Fame"_t, TextStyle::Heading).Outlined().OneLine();
    return button;
}

}  // namespace

void OpenPackCardScreen::Build() {
    auto screen = Group(Layer(GetNode(), UILayer::Reveal)).Named("ScreenGroup").Hidden();
    m_ScreenGrp = screen;
    auto sky = Shape(screen, kNightSky).At(Anchor::Fill).BlocksPresses().Named("RevealTap");
    sky->m_Shape->bottomTint = kNightSkyFloor;
    // Presses that no piece in front takes land here and move the opening on.
    sky.GetNode().Add<UIButton>().m_OnClick = [this] { OnPressButton(); };
    // Starts hidden with its clip set to play on enable, so TearPack and ShowFinalLayout start the
    // fade just by activating the node.
    m_GlowFadeIn =
        &reveal::Rays(screen, 2400, kStageLight).Hidden().GetNode().Add<Animation>(GlowFadeIn()).PlayOnEnable();
    reveal::Stardust(screen);
    m_DimensionCardGlow = reveal::FoilGlow(screen, 1500).Hidden();

    auto frame = Stack(SafeArea(screen)).At(Anchor::Across).Height(Canvas::kHeight);
    m_PackNameText =
        Label(frame, TextStyle::Title).Outlined().OneLine().At(Anchor::TopEdge, {204, 48, 204, 0}).Height(120);
    m_Stage = Make<PackStage>(frame, "PackStage").At(Anchor::Fill);

    auto result = Group(frame).Named("Result");
    m_ResultGrp = result;
    auto table = Stack(result).At(Anchor::Fill, {0, 192, 0, 480});
    auto layout = Grid(table, 2, {.gap = 60});
    m_AllEnterCardGrp = layout;
    for (int i = 0; i < PackDraw::kCardsPerPack; ++i) {
        auto card = Make<PrizeCard>(layout, fmt::format("LayoutCard{}", i), kLayoutCardWidth);
        // The index is captured by value, so each card keeps its own after the loop has ended.
        Blocker(card->Content()).GetNode().Add<UIButton>().m_OnClick = [this, i] { OnPressViewCardIndexButton(i); };
        m_AllEnterCardList.push_back(card);
    }
    // The grid has one handler for all its cells; OnPressViewCardButton works out the card from
    // the pointer's position.
    m_Grid = Make<CardGrid>(table, "CardGrid", [this] { OnPressViewCardButton(); });

    m_Fame = Make<FameTally>(result, "FameTally").At(Anchor::Bottom, {0, 0, 0, 324});
    auto offer = Stack(result).Size(720, 144).At(Anchor::Bottom, {0, 0, 0, 156});
    offer.GetNode().Add<PopIn>();
    m_WatchAdGrp = offer;
    // Three looks of one button fill the same place. The working one lies underneath, and the two
    // covers made after it stay hidden until ShowFinalLayout picks one. A cover must therefore be
    // created later than the button it hides.
    DoubleFameButton(offer, ButtonStyle::Confirm, [this] { OnPressWatchAd(); }).Named("DoubleFameButton");
    auto cannotWatch = DoubleFameButton(offer, ButtonStyle::Disabled, {}).Hidden();
    cannotWatch->SetInteractable(false);
    m_CannotWatchAdBtnGrp = cannotWatch;
    auto waiting = Button(offer, ButtonStyle::Disabled, {}).At(Anchor::Fill).Hidden();
    waiting->SetInteractable(false);
    Icon(waiting, "icons/refresh", 84).GetNode().Add<Spin>(360.f);
    m_WatchAdLoadingBtnGrp = waiting;

    auto tapToContinue =
        Label(frame, "Tap to continue"_t, TextStyle::Heading).Outlined().OneLine().Named("TapToContinue");
    m_TapToContinueText = tapToContinue.At(Anchor::Bottom, 48);
    tapToContinue.GetNode().Add<Pulse>(0.04f);
    m_SkipAllBtn = IconButton(frame, "icons/skip", ButtonStyle::Brand, [this] { OnPressSkipAllButton(); })
                       .At(Anchor::TopRight, 48)
                       .Named("SkipAllButton");

    m_ViewCardScreenGroup =
        Make<CardCloseUp>(screen, "CardCloseUp", [this](bool isPrevious) { OnPressViewNextCard(isPrevious); })
            .At(Anchor::Fill)
            .Hidden();
}

}  // namespace mg
