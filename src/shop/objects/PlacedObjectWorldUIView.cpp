/*
 * Builds the node tree of the label over a placed object: a pivot, the label node under it, and a
 * world canvas with a group for each state. The groups stand on the same bottom anchor, so they
 * share one place and Build ends by showing the main one alone. Build keeps pointers to the texts,
 * timers and groups that change later.
 */
#include "core/ui/kit/Kit.h"
#include "shop/objects/PlacedObjectWorldUI.h"

namespace mg {

using namespace kit;

namespace {

constexpr float kUnitsPerMetre = 128;
constexpr Color kCapsule = Palette::Text.WithAlpha(0.92f);

UIText* Figure(Parent parent) {
    return Label(Pill(Row(parent, {.padding = {10, 0}}), kCapsule), TextStyle::Small).Tint(kWhite).OneLine();
}

// The label's groups grow upwards from the point over the object.
Box StandingGroup(Parent parent, const char* name) {
    return Column(parent, {.gap = 4, .align = Align::Center}).Named(name).At(Anchor::Bottom);
}

}  // namespace

void PlacedObjectWorldUI::Build() {
    m_PivotGrp = &GetNode().AddChild("Pivot");
    m_ObjectGrp = &m_PivotGrp->AddChild("Label");
    // At 128 units to the metre the canvas measures 2.5 by 1.25 metres, and its pivot at the
    // bottom middle makes it rise from the node's origin.
    auto canvas = WorldLayer(*m_ObjectGrp, kUnitsPerMetre).Size(320, 160).Pivot(0.5f, 0);

    m_MainGrp = StandingGroup(canvas, "Main");
    m_LevelText = Figure(m_MainGrp);

    Node* upgrading = StandingGroup(canvas, "Upgrading");
    m_UpgradingLevelText = Figure(upgrading);
    m_Upgrade = BuildTimer(*upgrading, "icons/build", Palette::Confirm);
    m_Restock = BuildTimer(StandingGroup(canvas, "Delivering").GetNode(), "icons/truck", Palette::Neutral);

    m_DoneRestockGrp = StandingGroup(canvas, "DeliveryWaiting");
    auto bubble = Stack(m_DoneRestockGrp).Size(104);
    Backdrop(bubble, Palette::Confirm, kRound)->m_Shape->borderWidth = 7;
    Icon(bubble, "icons/stock", 68);
    bubble.GetNode().Add<Pulse>();

    ShowOnly(m_MainGrp);
}

// Hands back the group along with its text and fill, so that one Timer is enough to show the group
// and to update it.
PlacedObjectWorldUI::Timer PlacedObjectWorldUI::BuildTimer(Node& group, const char* sprite, Color color) {
    // The icon sticks out to the left, and the time keeps a step clear of it.
    auto bar = Pill(Row(group, {.padding = {48, 0, 16, 0}}), kCapsule).MinSize(180, 44);
    auto fill = Shape(bar, color, kRound).At(Anchor::Fill, 4);
    auto timeLeft = Label(bar, TextStyle::Small).Outlined().OneLine();
    Icon(bar, sprite, 60).At(Anchor::Left, {-36, 0, 0, 0});
    return {&group, timeLeft, fill};
}

}  // namespace mg
