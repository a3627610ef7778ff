/*
 * Compares the answer KeptCover gives for a label's rectangle with that of IsUnderInterface while
 * the interface around it changes. Each case builds buttons on a new canvas and hands back a
 * change together with the label's place after it. The loop asks twice before the change and once
 * after it, first with all of this in one frame and then with a frame between. The cases share one
 * scene, so each canvas has to be gone before the next is built.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/ui/GivesWayToInterface.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPointer.h"

namespace mg {
namespace {

// Where a label shows, in pixels: over the first cover, and beside it.
constexpr Rect kOver{{150, 150}, {180, 180}};
constexpr Rect kBeside{{600, 150}, {630, 180}};

class KeptCoverTest : public testing::Test {
protected:
    // The label's rectangles are in pixels and the covers are laid out on a canvas, so whether
    // they meet depends on the screen size, which is fixed before any canvas exists.
    KeptCoverTest() { Screen::SetSize({1080, 1920}); }
    ~KeptCoverTest() override { Engine::Shutdown(); }

    static Node& NewCanvas() {
        Node& node = Scene::Root().Spawn<Canvas>("Canvas", 0).GetNode();
        node.Add<UIRaycaster>();
        return node;
    }
    static Node& Cover(Node& parent, Vec2 at) {
        UIRect& rect = UIRect::Of(parent.AddChild("Cover"));
        rect.SetPlacement({.width = 100, .height = 100, .anchors = Anchor::BottomLeft});
        rect.GetNode().Add<UIButton>();
        rect.GetNode().SetLocalPosition(Vec3(at, 0));
        return rect.GetNode();
    }
};

// A label asks about its place every frame, and the answer is kept while nothing changes. Each change here turns the
// answer over, between two questions in one frame or in two: the kept answer must follow.
TEST_F(KeptCoverTest, TheKeptAnswerFollowsEveryChangeThatTurnsItOver) {
    struct Case {
        const char* name;
        // Makes the interface and gives the change, and the label's place after it.
        std::function<std::pair<std::function<void()>, Rect>(Node& canvas)> build;
    };
    const std::vector<Case> cases{
        {"the cover hides",
         [](Node& canvas) {
             // The change holds a reference to the node, so it has to run before the canvas is
             // destroyed.
             Node& cover = Cover(canvas, {100, 100});
             return std::pair{std::function<void()>([&cover] { cover.SetActive(false); }), kOver};
         }},
        {"the cover moves away",
         [](Node& canvas) {
             Node& cover = Cover(canvas, {100, 100});
             return std::pair{std::function<void()>([&cover] { cover.SetLocalPosition({400, 400, 0}); }), kOver};
         }},
        {"a cover comes",
         [](Node& canvas) {
             return std::pair{std::function<void()>([&canvas] { Cover(canvas, {100, 100}); }), kOver};
         }},
        {"a plain box shown beside the cover pushes it away",
         [](Node& canvas) {
             UIRect& row = UIRect::Of(canvas.AddChild("Row"));
             row.SetPlacement({.width = 1000, .height = 100, .anchors = Anchor::BottomLeft, .pivot = Vec2(0)});
             row.SetLayout({.flow = Flow::Row, .justify = Align::Start});
             row.GetNode().SetLocalPosition({100, 100, 0});
             // Hidden, the spacer takes no room and the cover starts at 100, over the label.
             // Shown, it fills 100 to 550 and the cover is pushed past that. The spacer itself
             // then lies over the label at 150 to 180, but it has no button and must not count.
             Node& spacer = UIRect::Of(row.GetNode().AddChild("Spacer")).GetNode();
             spacer.GetRect()->SetSize({450, 100});
             spacer.SetActive(false);
             UIRect::Of(row.GetNode().AddChild("Cover")).SetSize({100, 100});
             // The hidden spacer is still Child(0), so the cover is Child(1).
             row.GetNode().Child(1).Add<UIButton>();
             return std::pair{std::function<void()>([&spacer] { spacer.SetActive(true); }), kOver};
         }},
        {"the label moves from under the cover",
         [](Node& canvas) {
             Cover(canvas, {100, 100});
             // Nothing in the interface changes here, just the rectangle asked about, so a kept
             // answer must belong to its rectangle too.
             return std::pair{std::function<void()>([] {}), kBeside};
         }},
        {"the label moves under the cover",
         [](Node& canvas) {
             Cover(canvas, {550, 100});
             // Stands in the same columns as kOver but higher up, so the first answer must still
             // be no.
             Cover(canvas, {100, 500});
             return std::pair{std::function<void()>([] {}), kBeside};
         }},
    };
    for (const bool inANewFrame : {false, true}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{}{}", each.name, inANewFrame ? ", in a new frame" : ""));
            Node& canvas = NewCanvas();
            const auto [change, after] = each.build(canvas);
            // A new one for each case, so that no answer is carried over from the last canvas.
            KeptCover cover;
            const bool before = IsUnderInterface(kOver);
            EXPECT_EQ(cover.IsUnder(kOver), before);
            EXPECT_EQ(cover.IsUnder(kOver), before);
            if (inANewFrame) Engine::Step(0.02f);
            change();
            // Proves that the change does turn the answer over; without this a stale answer could
            // pass the next check unseen.
            EXPECT_NE(IsUnderInterface(after), before);
            EXPECT_EQ(cover.IsUnder(after), IsUnderInterface(after));
            // A button left over from this case would also cover labels in the next one.
            canvas.Destroy();
            Engine::Step(0.02f);
        }
    }
}

}  // namespace
}  // namespace mg
