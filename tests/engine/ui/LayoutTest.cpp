/*
 * Checks where the layout puts boxes and which of them a pointer hits. The fixture builds small
 * trees of nodes on a canvas, and the tests read their edges or send presses through Input and
 * Engine::Step. The last two tests take UIPointer::HitTest as the truth and hold the quicker
 * questions HitsAny and MeetsAny against it, first over many points of one still scene and then
 * before and after a change. Scenes are changed through the same setters that a game would call,
 * since those have to make kept answers out of date.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPointer.h"

namespace mg {
namespace {

using testing::ElementsAre;

// Fixes the screen at 1080 by 1920, the size from which the expected edges and points in the tests
// are worked out.
class LayoutTest : public testing::Test {
protected:
    LayoutTest() { Screen::SetSize({1080, 1920}); }

    // The order decides which canvas lies on top, the higher one covering the lower. The raycaster
    // is added because the tests need the canvas to take presses.
    static Node& NewCanvas(int order = 0) {
        Node& node = Scene::Root().Spawn<Canvas>("Canvas", order).GetNode();
        node.Add<UIRaycaster>();
        return node;
    }
    static Node& Box(Node& parent, Placement placement, Layout layout = {}) {
        UIRect& rect = UIRect::Of(parent.AddChild());
        rect.SetPlacement(placement);
        rect.SetLayout(layout);
        return rect.GetNode();
    }
    // Gives left, bottom, right and top in that order. World y grows upwards, so 0 is the bottom
    // of the screen.
    static std::array<float, 4> Edges(const Node& node) {
        const Rect rect = node.GetRect()->WorldRect();
        return {rect.min.x, rect.min.y, rect.max.x, rect.max.y};
    }
    // Feeds the press and the release before any frame runs, then steps three frames so that the
    // callbacks have been made by the time it returns.
    static void Gesture(Vec2 from, Vec2 to) {
        Input::FeedDown(0, from);
        Input::FeedUp(0, to);
        for (int frame = 0; frame < 3; ++frame) Engine::Step(0.02f);
    }
};

TEST_F(LayoutTest, ARowSharesItsSpareWidthAndClosesUpAroundHiddenChildren) {
    // The row has a gap of 20 and a padding of 10. Its height is the 80 of the taller child plus
    // 10 above and below, which makes 100.
    Node& row = Box(NewCanvas(), {.anchors = Anchor::BottomEdge}, {Flow::Row, 20, 10});
    Node& fixed = Box(row, {100, 80});
    Node& growing = Box(row, {.height = 40, .grow = 1});
    EXPECT_THAT(Edges(row), ElementsAre(0, 0, 1080, 100));
    // The left edge is 10 + 100 + 20 = 130, the right one 1080 - 10 = 1070, and a height of 40
    // centred in 100 runs from 30 to 70.
    EXPECT_THAT(Edges(growing), ElementsAre(130, 30, 1070, 70));
    fixed.SetActive(false);
    // A hidden child takes neither width nor gap nor height: the other one starts at the padding,
    // and the row is now only 60 tall.
    EXPECT_THAT(Edges(growing), ElementsAre(10, 10, 1070, 50));
    // The local position is an offset from the place that the layout chose, so the box moves up by
    // 5 and keeps its size.
    growing.SetLocalPosition({0, 5, 0});
    EXPECT_THAT(Edges(growing), ElementsAre(10, 15, 1070, 55));
}

TEST_F(LayoutTest, AGridFillsRowByRowFromTheTop) {
    // Two columns with a gap of 10 share the width of 210, so each is (210 - 10) / 2 = 100 wide.
    // The third box begins the second row, whose top is at 1920 - 50 - 10 = 1860.
    Node& grid = Box(NewCanvas(), {.width = 210, .anchors = Anchor::TopLeft},
                     {Flow::Grid, 10, 0, Align::Stretch, Align::Start, 2});
    for (int i = 0; i < 3; ++i) Box(grid, {.height = 50});
    EXPECT_THAT(Edges(grid.Child(1)), ElementsAre(110, 1870, 210, 1920));
    EXPECT_THAT(Edges(grid.Child(2)), ElementsAre(0, 1810, 100, 1860));
}

TEST_F(LayoutTest, AClickNeedsPressAndReleaseOnAnUncoveredButton) {
    Node& canvas = NewCanvas();
    Node& clip = Box(canvas, {.width = 200, .height = 100, .anchors = Anchor::BottomLeft});
    clip.GetRect()->m_ClipsChildren = true;
    // The button is far taller than the clip around it, so that a part of it can be pointed at but
    // not seen.
    auto& button = Box(clip, {200, 400}).Add<UIButton>();
    std::string heard;
    button.m_OnDown = [&] { heard += "down "; };
    button.m_OnUp = [&] { heard += "up "; };
    button.m_OnExit = [&] { heard += "exit "; };
    button.m_OnClick = [&] { heard += "click "; };

    Gesture({50, 50}, {60, 50});
    Gesture({50, 50}, {500, 50});
    // The second gesture lets go outside the button, which gives an exit and an up but no click.
    // The exchange also empties the text for the gestures below.
    EXPECT_EQ(std::exchange(heard, ""), "down up click down exit up ");

    // Each of the three gestures from here on must stay silent for a reason of its own. This one
    // lies above the clip, which ends at 100.
    Gesture({50, 150}, {50, 150});
    Node& cover = NewCanvas(1);
    cover.Add<UIImage>().m_RaycastTarget = true;
    // The canvas of order 1 now covers the button.
    Gesture({50, 50}, {50, 50});
    CanvasGroup::Of(cover).SetBlocksRaycasts(false);
    // The cover lets presses through by now, so only the switched-off raycaster can keep this
    // press from the button.
    canvas.Get<UIRaycaster>()->SetEnabled(false);
    Gesture({50, 50}, {50, 50});
    EXPECT_EQ(heard, "");
}

// Clipping, a turn, a scale of zero, a group that lets presses through and a child outside its parent: asking about
// several points in one walk finds a hit exactly where a hit test at one of them does, and asking about a box finds
// one wherever a point in it hits.
TEST_F(LayoutTest, AskingAboutSeveralPointsAgreesWithAHitTestAtEach) {
    Node& canvas = NewCanvas();
    const auto target = [](Node& node) -> Node& {
        node.Add<UIImage>().m_RaycastTarget = true;
        return node;
    };
    Node& clip = Box(canvas, {.width = 300, .height = 200, .anchors = Anchor::BottomLeft});
    clip.GetRect()->m_ClipsChildren = true;
    // Wider than its clip of 300, so some points lie in the box and must still miss.
    target(Box(clip, {400, 100}));
    Node& turned = Box(canvas, {.width = 200, .height = 60, .anchors = Anchor::Center});
    // A turn with uneven scaling makes the shape on screen no upright rectangle, so comparing
    // world edges alone would give wrong hits.
    turned.SetLocalRotation(glm::angleAxis(0.6f, Vec3(0, 0, 1)));
    turned.SetLocalScale({1.5f, 0.5f, 1});
    Node& sticking = Box(turned, {80, 80});
    // Moved beyond its parent, which does not clip, so it must be found where the parent is not.
    sticking.SetLocalPosition({160, 90, 0});
    target(sticking);
    // Scaled to no width, it covers no area and its transform cannot be inverted.
    target(Box(canvas, {.width = 100, .height = 100, .anchors = Anchor::TopRight})).SetLocalScale({0, 1, 1});
    Node& passing = target(Box(canvas, {.width = 200, .height = 200, .anchors = Anchor::TopLeft}));
    CanvasGroup::Of(passing).SetBlocksRaycasts(false);
    Box(canvas, {.width = 150, .height = 150, .anchors = Anchor::Right}).Add<UIButton>();
    // A plain box that takes no presses, so the points on it must miss.
    Box(canvas, {.width = 150, .height = 150, .anchors = Anchor::Left});

    std::vector<Vec2> points;
    // The grid starts and ends beyond the screen, so points outside it are asked about too. It has
    // 31 columns and 48 rows.
    for (float x = -20; x <= 1100; x += 37) {
        for (float y = -20; y <= 1940; y += 41) points.emplace_back(x, y);
    }
    // And the edges of every part, where rounding decides.
    const auto edges = [&points](const Node& node, auto&& self) -> void {
        if (const UIRect* rect = node.GetRect()) {
            const Rect world = rect->WorldRect();
            for (const float x : {world.min.x, world.Center().x, world.max.x}) {
                for (const float y : {world.min.y, world.Center().y, world.max.y}) points.emplace_back(x, y);
            }
        }
        for (const auto& child : node.Children()) self(*child, self);
    };
    edges(canvas, edges);
    int hits = 0;
    for (const Vec2 point : points) {
        const bool hit = UIPointer::HitTest(point) != nullptr;
        hits += hit;
        ASSERT_EQ(UIPointer::HitsAny(std::span(&point, 1)), hit) << point.x << " " << point.y;
        // Checked in one direction only: a small box around a point that misses may still touch a
        // target next to it.
        if (hit) {
            ASSERT_TRUE(UIPointer::MeetsAny({point - 0.5f, point + 0.5f})) << point.x << " " << point.y;
        }
    }
    // Both kinds of answer must occur, or agreeing would prove nothing.
    ASSERT_GT(hits, 0);
    ASSERT_LT(hits, std::ssize(points));
    // In groups of five, as a label asks about its corners and middle, mixing points that hit and points that do not.
    for (std::size_t first = 0; first + 5 <= points.size(); first += 3) {
        const std::span group(points.data() + first, 5);
        const bool any = std::ranges::any_of(group, [](Vec2 point) { return UIPointer::HitTest(point) != nullptr; });
        ASSERT_EQ(UIPointer::HitsAny(group), any) << first;
        // Starts as a box of no size at the first point and is stretched to hold all five.
        Rect around{group[0], group[0]};
        for (const Vec2 point : group) around = {glm::min(around.min, point), glm::max(around.max, point)};
        if (any) {
            ASSERT_TRUE(UIPointer::MeetsAny({around.min - 0.5f, around.max + 0.5f})) << first;
        }
    }
}

// What one walk finds is kept for the labels that ask after it, in the same frame and the frames after: every change
// between two questions shows in the second answer, as a hit test there would find it.
TEST_F(LayoutTest, AskingAgainSeesWhatChangedSince) {
    // The middle of the screen, where a box with default anchors is placed.
    const Vec2 point{540, 960};
    const auto target = [](Node& node) -> Node& {
        node.Add<UIImage>().m_RaycastTarget = true;
        return node;
    };
    // A row across the middle of the screen, from its left edge: a plain box that takes no presses, then a cover.
    // Returns the plain box.
    const auto rowWithCover = [&](Node& canvas, float plainWidth) -> Node& {
        Node& row = Box(canvas, {1080, 100}, {.flow = Flow::Row, .justify = Align::Start});
        Node& plain = Box(row, {plainWidth, 100});
        target(Box(row, {100, 100}));
        return plain;
    };
    // The change is returned instead of being made at once, so that the loop below can ask a first
    // question between the two. It refers to nodes of the canvas, which stay alive because
    // canvases are only hidden afterwards.
    struct Case {
        const char* name;
        // Builds on a canvas of its own and returns the change.
        std::function<std::function<void()>(Node& canvas)> build;
    };
    const Case cases[] = {
        {"a hidden cover shows",
         [&](Node& canvas) {
             Node& cover = target(Box(canvas, {.anchors = Anchor::Fill}));
             cover.SetActive(false);
             return [&cover] { cover.SetActive(true); };
         }},
        {"a cover moves over the point",
         [&](Node& canvas) {
             Node& cover = target(Box(canvas, {100, 100}));
             cover.SetLocalPosition({400, 0, 0});
             return [&cover] { cover.SetLocalPosition({0, 0, 0}); };
         }},
        {"a cover turns over the point",
         [&](Node& canvas) {
             Node& arm = target(Box(canvas, {600, 40}));
             // Centred at y 710 and 40 tall, the arm passes below the point. Turned upright it
             // reaches from 410 to 1010 and so holds 960.
             arm.SetLocalPosition({0, -250, 0});
             return [&arm] { arm.SetLocalRotation(glm::angleAxis(glm::half_pi<float>(), Vec3(0, 0, 1))); };
         }},
        {"a cover of no width takes its size",
         [&](Node& canvas) {
             Node& cover = target(Box(canvas, {100, 100}));
             cover.SetLocalScale({0, 1, 1});
             return [&cover] { cover.SetLocalScale(1); };
         }},
        {"a cover is scaled over the point",
         [&](Node& canvas) {
             Node& cover = target(Box(canvas, {100, 100}));
             // Spans 640 to 740 at first. Scaled by 4 about its middle at 690, it spans 490 to 890
             // and holds 540.
             cover.SetLocalPosition({150, 0, 0});
             return [&cover] { cover.SetLocalScale(4); };
         }},
        {"a cover grows over the point",
         [&](Node& canvas) {
             Node& cover = target(Box(canvas, {100, 100}));
             cover.SetLocalPosition({150, 0, 0});
             // A width of 400 gives the same span of 490 to 890, this time by size instead of
             // scale.
             return [&cover] { cover.GetRect()->SetSize({400, 100}); };
         }},
        {"a cover is made", [&](Node& canvas) { return [&canvas] { canvas.Add<UIImage>().m_RaycastTarget = true; }; }},
        {"a plain box moves over the point and starts taking presses",
         [&](Node& canvas) {
             Node& box = Box(canvas, {100, 100});
             box.SetLocalPosition({400, 0, 0});
             return [&box] {
                 // The box takes no presses while it moves, so the move alone alters no answer. It
                 // must still count once the image is added.
                 box.SetLocalPosition({0, 0, 0});
                 box.Add<UIImage>().m_RaycastTarget = true;
             };
         }},
        {"a cover lets presses through",
         [&](Node& canvas) {
             Node& cover = target(Box(canvas, {.anchors = Anchor::Fill}));
             return [&cover] { CanvasGroup::Of(cover).SetBlocksRaycasts(false); };
         }},
        {"a button is switched off",
         [&](Node& canvas) {
             auto& button = Box(canvas, {100, 100}).Add<UIButton>();
             return [&button] { button.SetEnabled(false); };
         }},
        {"the canvas stops taking presses",
         [&](Node& canvas) {
             target(Box(canvas, {100, 100}));
             return [&canvas] { canvas.Get<UIRaycaster>()->SetEnabled(false); };
         }},
        {"a cover moves into a clip that lies elsewhere",
         [&](Node& canvas) {
             Node& clip = Box(canvas, {100, 100});
             clip.GetRect()->m_ClipsChildren = true;
             // The clip now spans 790 to 890, so nothing inside it can be hit at 540, wherever the
             // cover itself ends up.
             clip.SetLocalPosition({300, 0, 0});
             Node& cover = target(Box(canvas, {100, 100}));
             return [&cover, &clip] { cover.SetParent(clip); };
         }},
        {"what a clip holds, once looked into, moves away",
         [&](Node& canvas) {
             Node& clip = Box(canvas, {300, 300});
             clip.GetRect()->m_ClipsChildren = true;
             Node& cover = target(Box(clip, {100, 100}));
             // The clip holds the point before and after. Only its child leaves, to a span of 610
             // to 710.
             return [&cover] { cover.SetLocalPosition({120, 0, 0}); };
         }},
        {"a part shown holds a cover deep inside",
         [&](Node& canvas) {
             Node& part = Box(canvas, {.anchors = Anchor::Fill});
             // The cover sits two levels below the part that is shown, and neither it nor its
             // direct parent is changed itself.
             target(Box(Box(part, {.anchors = Anchor::Fill}), {100, 100}));
             part.SetActive(false);
             return [&part] { part.SetActive(true); };
         }},
        {"a part of no width that holds a cover takes its size",
         [&](Node& canvas) {
             Node& part = Box(canvas, {.anchors = Anchor::Fill});
             target(Box(part, {100, 100}));
             part.SetLocalScale({1, 0, 1});
             return [&part] { part.SetLocalScale(1); };
         }},
        {"a plain box shown in a row pushes a cover over the point",
         [&](Node& canvas) {
             Node& plain = rowWithCover(canvas, 500);
             plain.SetActive(false);
             // The cover is not touched here: it moves from 0 to 500 only because the layout makes
             // place for its neighbour.
             return [&plain] { plain.SetActive(true); };
         }},
        {"a plain box hidden in a row lets a cover close up away from the point",
         [&](Node& canvas) {
             Node& plain = rowWithCover(canvas, 500);
             return [&plain] { plain.SetActive(false); };
         }},
        {"a plain box grows in a row and pushes a cover over the point",
         [&](Node& canvas) {
             Node& plain = rowWithCover(canvas, 100);
             return [&plain] { plain.GetRect()->SetSize({500, 100}); };
         }},
    };
    // The first round changes the scene in the same frame as the first question, the second round
    // after a step, so that an answer kept over frames is tested as well.
    for (const bool inANewFrame : {false, true}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{}{}", each.name, inANewFrame ? ", in a new frame" : ""));
            Node& canvas = NewCanvas(10);
            const std::function<void()> change = each.build(canvas);
            const bool before = UIPointer::HitTest(point) != nullptr;
            // Asking before the change is what gives UIPointer an answer to keep. Without it the
            // last question would have nothing outdated to fall back on.
            EXPECT_EQ(UIPointer::HitsAny(std::span(&point, 1)), before);
            if (inANewFrame) Engine::Step(0.02f);
            change();
            const bool after = UIPointer::HitTest(point) != nullptr;
            // Makes sure that the change really turns the answer round; otherwise an outdated
            // answer would pass too.
            EXPECT_NE(after, before);
            EXPECT_EQ(UIPointer::HitsAny(std::span(&point, 1)), after);
            // Hides this scene so that its covers do not answer for the next case, which uses the
            // same point.
            canvas.SetActive(false);
        }
    }
}

}  // namespace
}  // namespace mg
