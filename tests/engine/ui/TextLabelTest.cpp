#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIText.h"

namespace mg {
namespace {

constexpr Vec2 kBesideLabel{100, 80};

// A row that fits its content, holding the label and a box after it, so that the label's room moves the box.
struct Row {
    Row(const Placement& labelPlacement, const TextFormat& format) {
        Node& canvas = Scene::Root().Spawn<Canvas>("Canvas", 0).GetNode();
        UIRect& row = UIRect::Of(canvas.AddChild());
        row.SetPlacement({.anchors = Anchor::BottomLeft, .pivot = Vec2(0)});
        row.SetLayout({Flow::Row, 10});
        label = &row.GetNode().AddChild().Add<UIText>();
        label->GetRect().SetPlacement(labelPlacement);
        label->SetFormat(format);
        beside = &UIRect::Of(row.GetNode().AddChild());
        beside->SetSize(kBesideLabel);
    }

    UIText* label;
    UIRect* beside;
};

void ExpectSameRect(const Rect& shown, const Rect& fresh) {
    EXPECT_EQ(shown.min, fresh.min);
    EXPECT_EQ(shown.max, fresh.max);
}

void ExpectSameLayout(const TextLayout& shown, const TextLayout& fresh) {
    EXPECT_EQ(shown.fontSize, fresh.fontSize);
    EXPECT_EQ(shown.lineCount, fresh.lineCount);
    ExpectSameRect(shown.bounds, fresh.bounds);
    ASSERT_EQ(shown.glyphs.size(), fresh.glyphs.size());
    for (std::size_t i = 0; i < shown.glyphs.size(); ++i) {
        EXPECT_EQ(shown.glyphs[i].id, fresh.glyphs[i].id) << i;
        EXPECT_EQ(shown.glyphs[i].origin, fresh.glyphs[i].origin) << i;
        EXPECT_EQ(shown.glyphs[i].color, fresh.glyphs[i].color) << i;
    }
}

// A label whose text changes over and over is placed and set exactly as one made with its last text, whether or not
// the change moved its rectangle.
TEST(TextLabel, AChangedTextIsPlacedAndSetAsAFreshOne) {
    const char* const texts[] = {"9.9s",
                                 "<color=#FF0000>9.9s</color>",
                                 "9.8s",
                                 "10.0s",
                                 "9.9s",
                                 "",
                                 "Tap a shelf to fill it with cards from the stock room",
                                 "9.9s"};
    struct Case {
        const char* name;
        Placement placement;
        TextFormat format;
    };
    const Case cases[] = {
        {"on one line, fitting its text", {}, {.wrap = false}},
        {"wrapped, fitting its text", {}, {}},
        {"wrapped within a width", {.maxWidth = 150}, {.size = 30}},
        {"of a fixed size", {.width = 200, .height = 60}, {.size = 30}},
        {"of a fixed size on one line", {.width = 120, .height = 40}, {.size = 30, .wrap = false}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Row changing(test.placement, test.format);
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            changing.label->SetText(text);
            const Row fresh(test.placement, test.format);
            fresh.label->SetText(text);
            ExpectSameRect(changing.label->GetRect().WorldRect(), fresh.label->GetRect().WorldRect());
            ExpectSameRect(changing.beside->WorldRect(), fresh.beside->WorldRect());
            ExpectSameLayout(changing.label->GetLayout(), fresh.label->GetLayout());
        }
    }
}

// A hit test keeps its walk through the interface while nothing in it moves; a text that keeps its room is no change
// to the layout, one that needs more room is.
TEST(TextLabel, OnlyATextThatNeedsOtherRoomIsAChangeToTheLayout) {
    const Row line({}, {.wrap = false});
    const Row fixed({.width = 200, .height = 60}, {});
    line.label->SetText("250");
    fixed.label->SetText("Ready in 3 s");
    line.label->GetLayout();
    fixed.label->GetLayout();

    const std::uint64_t before = UIRect::LayoutChanges();
    line.label->SetText("<color=#FF0000>250</color>");
    fixed.label->SetText("Ready in 2 s, then in a moment the next one");
    EXPECT_EQ(UIRect::LayoutChanges(), before);

    line.label->SetText("2,500");
    EXPECT_NE(UIRect::LayoutChanges(), before);
}

}  // namespace
}  // namespace mg
