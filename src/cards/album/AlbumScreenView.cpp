/*
 * Builds the card grid and the large view that the albums share, and keeps pointers to the widgets
 * that change later. BuildPage fills two lists in slot order, so one slot number finds both the
 * card and its count text. BuildLargeView makes a hidden group over the screen with its own ways
 * to close. The type name there carries two clips, one cycling colours and one setting plain
 * white.
 */
#include "cards/album/AlbumOrder.h"
#include "cards/album/AlbumScreen.h"
#include "cards/face/CardUI.h"
#include "engine/anim/Animation.h"

namespace mg {
namespace {

using namespace kit;

// 0 is white; above it the text runs round the colour wheel once a unit.
void TintText(Node& node, float turn) {
    // The three channels run a third of a turn apart, each between 0.56 and 1. At turn 1 red is 1
    // while green and blue are 0.67, a light red.
    const auto channel = [turn](float phase) {
        return 0.78f + 0.22f * std::cos((turn + phase) * glm::two_pi<float>());
    };
    node.Get<UIText>()->m_Color = turn > 0 ? Color{channel(0), channel(1 / 3.f), channel(2 / 3.f)} : kWhite;
}

// Running from 1 to 2 is one whole turn: both ends have the same colour, so the loop shows no
// jump, and the value never touches the 0 that means white.
const auto kFoilText = AnimationClip("FoilText").Value("", TintText, {{0, 1}, {2, 2, Ease::Linear}}).Loop();
const auto kNoFoilText = AnimationClip("NoFoilText").Value("", TintText, {{0, 0}}).Lasting(0.1f);

}  // namespace

Box AlbumScreen::BuildPage(Parent body, Color color) {
    auto page = Stack(body).Grow();
    Backdrop(page, color)->m_Shape->bottomTint = Color{0.7f, 0.7f, 0.8f};
    auto grid = Grid(page, 4, {.gap = 12});
    for (int i = 0; i < album::kPageSize; ++i) {
        auto slot = Column(grid, {.align = Align::Center}).Named(fmt::format("Slot{}", i));
        m_CardList.push_back(Make<CardUI>(slot, "Card", 225.f));
        m_CardCountTextList.push_back(Label(slot).Outlined().OneLine().Size(216, 48));
        // The slot number is captured by value, as the press comes long after the loop has ended.
        Pressable(slot, [this, i] { OnPressViewCard(i); });
    }
    return page;
}

void AlbumScreen::BuildLargeView(Parent screenGroup) {
    auto view = Group(screenGroup).Named("LargeView").Hidden();
    m_ViewCardScreenGroup = view;
    Dimmer(view).Tint(Palette::Dim.WithAlpha(0.94f)).GetNode().Add<UIButton>().m_OnClick = [this] {
        CloseViewCardScreen();
    };
    auto column = Column(view, {.gap = 36, .align = Align::Center}).Width(960);
    auto typeName = Label(column, TextStyle::Title).Outlined().OneLine();
    m_CardTypeText = typeName;
    m_FoilTextAnim = &typeName.GetNode().Add<Animation>(kFoilText, kNoFoilText);

    auto stage = Stack(column);
    stage.GetNode().Add<PopIn>(0.5f);
    m_ViewCardDimensionGlow = Spotlight(stage, 1560).At(Anchor::Center);
    m_ViewCard = Make<CardUI>(stage, "ViewCard", 780.f);
    CloseButton(column, [this] { CloseViewCardScreen(); }).Named("CloseCard");
}

}  // namespace mg
