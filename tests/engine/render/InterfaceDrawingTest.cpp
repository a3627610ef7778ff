/*
 * Builds small interface trees on a canvas, draws them and judges the result by the colour of a
 * few pixels or by the renderer's counts. The fixture puts a black image over the whole screen,
 * and the tests hang their images and labels under it. A probe captures a new frame, so a change
 * to a node shows in the next probe with no step in between. The counts belong to the latest
 * capture, so they are read after one.
 */
#include "Pictures.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mg {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
constexpr std::uint32_t kGround = 0x000000;

// A black canvas. Places are in its units, from its centre.
class InterfaceDrawing : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize({270, 480});
        // The ground is itself an image, so it has triangles of its own, and whatever is added
        // under its node is drawn over it.
        m_Root = &AddImage(Scene::Root().Spawn<Canvas>("Canvas").GetNode(), kBlack, 2000).GetNode();
    }

    static UIImage& AddImage(Node& parent, Color color, float side = 800, const Sprite* sprite = nullptr) {
        auto& image = parent.Spawn<UIImage>("Image");
        image.GetRect().SetSize(Vec2(side));
        image.m_Color = color;
        image.m_Shape = UIShape();
        image.m_Sprite = sprite;
        return image;
    }
    static Node& AsHiddenMask(UIImage& image) {
        image.GetRect().m_MasksChildren = true;
        image.GetRect().m_ShowMaskGraphic = false;
        return image.GetNode();
    }
    static std::uint32_t At(Vec2 place) {
        // Places are scaled from canvas units to pixels and moved from the centre to the bottom
        // left corner, from which PixelAt counts.
        return PixelAt(Renderer::Capture(), Screen::Size() / 2.f + place * Canvas::Scale());
    }
    // The probes are the middles of the quarters of an image 800 units wide, which reaches from
    // -400 to 400.
    static void ExpectQuarters(std::uint32_t topLeft, std::uint32_t topRight, std::uint32_t bottomLeft,
                               std::uint32_t bottomRight) {
        EXPECT_THAT(
            (std::array{At({-200, 200}), At({200, 200}), At({-200, -200}), At({200, -200})}),
            testing::ElementsAre(IsAbout(topLeft), IsAbout(topRight), IsAbout(bottomLeft), IsAbout(bottomRight)));
    }

    Node* m_Root = nullptr;
};

TEST_F(InterfaceDrawing, ASpriteStandsUprightAndFadesWithItsGroups) {
    UIImage& image = AddImage(*m_Root, kWhite, 800, Quartered("four", {kRed, kGreen, kBlue, kClear}));
    ExpectQuarters(0xFF0000, 0x00FF00, 0x0000FF, kGround);
    CanvasGroup::Of(image.GetNode()).m_Alpha = 0.5f;
    // Half of 255 over black is about 0x80.
    ExpectQuarters(0x800000, 0x008000, 0x000080, kGround);
}

TEST_F(InterfaceDrawing, NestedMasksMultiplyAndEndWithTheirNodes) {
    const Color half = kWhite.WithAlpha(0.5f);
    Node& outer = AsHiddenMask(AddImage(*m_Root, kWhite, 800, Quartered("outer", {kWhite, half, kWhite, kClear})));
    UIImage& disc = AddImage(outer, kWhite);
    disc.m_Shape->radius = 400;
    Node& inner =
        AsHiddenMask(AddImage(AsHiddenMask(disc), kWhite, 800, Quartered("in", {kWhite, half, kClear, kWhite})));
    AddImage(inner, kRed, 1200);
    AddImage(*m_Root, kGreen, 100).GetNode().SetLocalPosition({0, 700, 0});

    // The alphas of both masks multiply: 1 * 1 at the top left, 0.5 * 0.5 = 0.25 or 0x40 at the
    // top right, and 0 in one of the two masks at either place below.
    ExpectQuarters(0xFF0000, 0x400000, kGround, kGround);
    // This place is about 509 from the centre, outside the disc's radius of 400, though the red
    // image reaches it.
    EXPECT_THAT(At({-360, 360}), IsAbout(kGround));
    // The green image lies beyond the masks' squares and is drawn after them, so it would vanish
    // if a mask outlived its node.
    EXPECT_THAT(At({0, 700}), IsAbout(0x00FF00));
}

TEST_F(InterfaceDrawing, AClipCutsItsChildrenAndTurnsWithItsNode) {
    UIImage& frame = AddImage(*m_Root, kClear, 400);
    frame.GetRect().m_ClipsChildren = true;
    AddImage(frame.GetNode(), kRed);
    EXPECT_THAT(At({180, 180}), IsAbout(0xFF0000));
    EXPECT_THAT(At({240, 0}), IsAbout(kGround));

    frame.GetNode().SetLocalRotation(Euler(0, 0, 45));
    // Turned by 45 degrees, the frame reaches 200 * 1.41 = 283 along the axes but only 200 along
    // the diagonals, where this place is 255 out.
    EXPECT_THAT(At({180, 180}), IsAbout(kGround));
    EXPECT_THAT(At({240, 0}), IsAbout(0xFF0000));
}

TEST_F(InterfaceDrawing, FillsRunFromTheLeftTheBottomAndClockwiseFromTheTop) {
    constexpr std::uint32_t kOn = 0xFFFFFF;
    UIImage& image = AddImage(*m_Root, kWhite);
    image.SetFillAmount(0.4f);
    // 0.4 of 800 units fills from -400 to -80, which takes in the probes at -200 but not those at
    // 200.
    ExpectQuarters(kOn, kGround, kOn, kGround);
    image.m_FillMethod = FillMethod::Vertical;
    ExpectQuarters(kGround, kGround, kOn, kOn);
    image.m_FillMethod = FillMethod::Radial;
    image.SetFillAmount(0.3f);
    // 0.3 of a turn is 108 degrees: past the top right probe at 45, short of the bottom right one
    // at 135. 0.7 is 252 degrees and leaves out just the top left one at 315.
    ExpectQuarters(kGround, kOn, kGround, kGround);
    image.SetFillAmount(0.7f);
    ExpectQuarters(kGround, kOn, kOn, kOn);
}

TEST_F(InterfaceDrawing, NineSliceKeepsItsEdgesAtTheirOwnSize) {
    AddImage(*m_Root, kWhite, 800, Quartered("four", {kRed, kGreen, kBlue, kWhite})).m_Slices = Insets(40, 0, 0, 0);
    EXPECT_THAT(At({-390, 200}), IsAbout(0xFF0000));
    // The left 40 of the sprite's 64 columns hold all the red and keep their width, so only green
    // is stretched. Without slices the red would run on to the middle.
    EXPECT_THAT(At({-340, 200}), IsAbout(0x00FF00));
}

TEST_F(InterfaceDrawing, AMaterialSlidesAndRepeatsWithinItsSpritesAlpha) {
    UIImage& foil = AddImage(*m_Root, kWhite, 800, Quartered("outline", {kWhite, kWhite, kWhite, kClear}));
    foil.m_Material = std::make_shared<UIMaterial>(
        UIMaterial{.texture = Quartered("foil", {kRed, kGreen, kBlue, kWhite}), .speed = {2, 0}});
    ExpectQuarters(0xFF0000, 0x00FF00, 0x0000FF, kGround);
    Engine::Step(0.25f);
    // A speed of 2 over 0.25 s slides the texture by half its width, which swaps left and right.
    // The bottom right stays empty because the sprite is clear there, whatever the texture holds.
    ExpectQuarters(0x00FF00, 0xFF0000, 0xFFFFFF, kGround);
}

TEST_F(InterfaceDrawing, TextHasItsOutlineAroundIt) {
    auto& label = m_Root->Spawn<UIText>("Label");
    label.SetFormat({.size = 800, .outlineWidth = 60, .outlineColor = kRed});
    label.SetText("I");
    EXPECT_THAT(At({0, 0}), IsAbout(0xFFFFFF));
    EXPECT_THAT(At({80, 0}), IsAbout(0xFF0000));
    EXPECT_THAT(At({200, 0}), IsAbout(kGround));
}

// More new glyphs than the glyph atlas holds at first: they are all drawn in the first frame that shows them.
TEST_F(InterfaceDrawing, TextWithMoreGlyphsThanTheAtlasHoldsIsWholeInItsFirstFrame) {
    std::string characters;
    for (unsigned han = 0x5000; han < 0x5140; ++han) {
        // The three bytes of a UTF-8 character: 0x5000 becomes E5 80 80. The loop makes 320
        // different ones.
        characters += {static_cast<char>(0xE0 | han >> 12), static_cast<char>(0x80 | (han >> 6 & 0x3F)),
                       static_cast<char>(0x80 | (han & 0x3F))};
    }
    auto& label = m_Root->Spawn<UIText>("Label");
    label.GetRect().SetSize({2000, 2000});
    label.SetFormat({.size = 90});
    label.SetText(characters);
    const Bitmap first = Renderer::Capture();
    Renderer::Capture();
    Renderer::Capture();
    // The captures in between give late glyphs time to arrive; if some were missing at first, this
    // picture would differ from the first one.
    EXPECT_EQ(first.pixels, Renderer::Capture().pixels);
}

TEST_F(InterfaceDrawing, ManyMaskedPicturesAndLabelsShareFewCallsAndHiddenOnesCostNothing) {
    Renderer::Capture();
    const int groundTriangles = Renderer::Stats().triangles;
    Node& grid = m_Root->AddChild("Grid");
    for (int i = 0; i < 100; ++i) {
        // A name of its own makes each picture a separate sprite, so few calls can't come from
        // sharing one sprite.
        const Sprite* sprite = Quartered(fmt::format("picture{}", i), {kRed, kGreen, kBlue, kClear}, 8);
        Node& mask = AsHiddenMask(AddImage(grid, kWhite, 100, sprite));
        AddImage(mask, kWhite, 100, sprite);
        mask.Spawn<UIText>("Label").SetText(std::to_string(i));
    }
    Renderer::Capture();
    EXPECT_EQ(Renderer::Stats().drawCalls, 2);

    grid.SetLocalPosition({5000, 0, 0});
    Renderer::Capture();
    // The grid now lies far off the screen, which must leave just the triangles of the ground.
    EXPECT_EQ(Renderer::Stats().triangles, groundTriangles);
}

TEST_F(InterfaceDrawing, MoreSpritesThanTheAtlasHoldsAreStillAllDrawn) {
    Screen::SetSize({1080, 1920});
    const std::string png = Quartered("large", {kRed, kRed, kRed, kRed}, 1400)->Rasterize(Int2(1400)).EncodePng();
    // Equal bytes under different names make separate sprites. At 1400 pixels a side, a sheet of
    // 4096 by 4096 has room for two by two, so the fifth picture is one too many.
    for (int i = 0; i < 4; ++i) AddImage(*m_Root, kWhite, 1080, Sprites::FromPng(std::to_string(i), png));
    AddImage(*m_Root, kWhite, 1080, Quartered("last", {kGreen, kClear, kClear, kBlue}, 1400));
    // The last picture lies on top, and the red ones show through its two clear quarters.
    ExpectQuarters(0x00FF00, 0xFF0000, 0xFF0000, 0x0000FF);
}

// Each page fits the first sheet of the atlas alone, and the three together do not: turning them empties the sheet.
TEST_F(InterfaceDrawing, TurningPagesOfPicturesKeepsTheAtlasAtItsFirstSize) {
    Screen::SetSize({1080, 1920});
    constexpr int kPicturesOnAPage = 4;
    const std::array colors{kRed, kGreen, kBlue};
    std::vector<Node*> pages;
    for (std::size_t page = 0; page < colors.size(); ++page) {
        Node& node = m_Root->AddChild("Page");
        for (int i = 0; i < kPicturesOnAPage; ++i) {
            const Color color = colors[page];
            AddImage(node, kWhite, 400,
                     Quartered(fmt::format("page{}/{}", page, i), {color, color, color, color}, 400));
        }
        pages.push_back(&node);
    }
    // Seven turns over three pages show each page at least twice, so pages also come back after
    // others took their room.
    for (int turn = 0; turn < 7; ++turn) {
        const std::size_t shown = turn % pages.size();
        for (Node* page : pages) page->SetActive(page == pages[shown]);
        SCOPED_TRACE(turn);
        EXPECT_THAT(At({0, 0}), IsAbout(std::array{0xFF0000u, 0x00FF00u, 0x0000FFu}[shown]));
        // Reads the counts of the frame that the probe above has just captured.
        EXPECT_EQ(Renderer::Stats().spriteAtlas, SpriteAtlas::kFirstSize);
    }
}

}  // namespace
}  // namespace mg
