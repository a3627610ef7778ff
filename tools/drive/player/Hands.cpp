#include "drive/player/Hands.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/UIPointer.h"

namespace mg::drive {
namespace {

constexpr float kGlanceSeconds = 0.1f;
constexpr int kMostGlances = 30;
constexpr float kLongestHold = 30;
constexpr int kFramesPerLeg = 10;
constexpr float kSettleSeconds = 0.3f;
constexpr int kMostStrokes = 16;
constexpr int kMostPages = 4;
// Anything shorter would count as a tap.
constexpr float kShortestStroke = 40;

// Shares of the screen: where no controls stand, how far from there is near enough, and the longest stroke.
const Vec2 kClearSpot{0.5f, 0.45f};
const Vec2 kNearEnough{0.2f, 0.13f};
const Vec2 kLongestStroke{0.45f, 0.35f};

Vec2 PointOf(Vec3 spot) { return Flipped(Camera::Main()->WorldToScreenPoint(spot)); }

bool IsUncovered(Vec2 point) {
    return Rect{Vec2(0), Screen::Size()}.Contains(point) && !UIPointer::HitTest(Flipped(point));
}

Vec2 AsStroke(Vec2 wanted) {
    const Vec2 longest = kLongestStroke * Screen::Size();
    const Vec2 stroke = glm::clamp(wanted, -longest, longest);
    return stroke * std::max(1.f, kShortestStroke / glm::length(stroke));
}

}  // namespace

std::string DescribeButtons() {
    std::string text = "the buttons are";
    for (const ButtonInfo& button : PressableButtons()) text += " " + button.node;
    return text;
}

void Hands::Expect(const std::string& outcome, const Condition& holds, float seconds) {
    if (!m_Driver.RunUntil(holds, seconds)) throw Setback("expected that " + outcome);
}

Vec2 Hands::AimAt(const std::string& button) {
    std::optional<Vec2> before;
    for (int glance = 0; glance < kMostGlances; ++glance) {
        const Node* node = FindPressable(button);
        const std::optional<Vec2> point = node ? Locate(*node) : std::nullopt;
        // Some buttons pulse for ever, but they do so on the spot.
        if (point && before && glm::distance(*point, *before) < 3) return *point;
        before = point;
        Wait(kGlanceSeconds);
    }
    throw Setback(button + " cannot be pressed; " + DescribeButtons());
}

void Hands::Press(const std::string& button) { TapAt(AimAt(button)); }

bool Hands::PressIfShown(const std::string& button) {
    if (!FindPressable(button)) return false;
    Press(button);
    return true;
}

void Hands::HoldUntil(const std::string& button, const Condition& isDone) {
    const Vec2 point = Flipped(AimAt(button));
    Input::FeedDown(0, point);
    m_Driver.Frame();
    const bool hasWorked = m_Driver.RunUntil(isDone, kLongestHold);
    Input::FeedUp(0, point);
    Wait(kGlanceSeconds);
    if (!hasWorked) throw Setback("holding " + button + " had no effect");
}

// The finger rests before it lifts, so that nothing glides on.
void Hands::Stroke(std::initializer_list<Vec2> path) {
    Vec2 at = *path.begin();
    Input::FeedDown(0, Flipped(at));
    for (const Vec2 next : path) {
        for (int frame = 1; frame <= kFramesPerLeg; ++frame) {
            m_Driver.Frame();
            Input::FeedMove(0, Flipped(Lerp(at, next, static_cast<float>(frame) / kFramesPerLeg)));
        }
        at = next;
    }
    Wait(kGlanceSeconds);
    Input::FeedUp(0, Flipped(at));
    Wait(kSettleSeconds);
}

void Hands::ScrollTo(const std::string& row) {
    Wait(kSettleSeconds);
    const Vec2 middle = Screen::Size() * Vec2(0.5f, 0.6f);
    for (int strokes = 0; strokes < kMostStrokes; ++strokes) {
        const Node* node = FindActive(row);
        if (!node) break;
        const Vec2 offset(0, middle.y - Flipped(node->Position()).y);
        // The ends of a list cannot come to the middle.
        const bool isNear = std::abs(offset.y) < kLongestStroke.y * Screen::Size().y;
        if (isNear && FindPressable(row)) return;
        const Vec2 stroke = AsStroke(offset);
        const Vec3 before = node->Position();
        Stroke({middle - stroke / 2.f, middle + stroke / 2.f});
        if (glm::distance(before, node->Position()) < kShortestStroke && FindPressable(row)) return;
    }
    throw Setback(row + " is not in the list");
}

// Screens remember their page, so the tile may be on either side.
void Hands::TurnTo(const std::string& tile) {
    Wait(kSettleSeconds);
    for (const char* arrow : {"PageNext", "PageBack"}) {
        for (int page = 0; page < kMostPages && !FindActive(tile); ++page) PressIfShown(arrow);
    }
}

void Hands::LookAt(Vec3 spot) {
    const Vec2 goal = kClearSpot * Screen::Size();
    for (int strokes = 0; strokes < kMostStrokes; ++strokes) {
        const Vec2 before = PointOf(spot);
        const bool isNear = glm::all(glm::lessThan(glm::abs(goal - before), kNearEnough * Screen::Size()));
        if (isNear && IsUncovered(before)) return;
        if (!IsUncovered(goal)) throw Setback("the shop is covered; " + DescribeButtons());

        const Vec2 stroke = AsStroke((goal - before) / m_PanGain);
        Stroke({goal - stroke / 2.f, goal + stroke / 2.f});
        const float gain = glm::distance(before, PointOf(spot)) / glm::length(stroke);
        // At the edge of the world the view goes no further.
        if (gain < 0.1f && IsUncovered(PointOf(spot))) return;
        m_PanGain = Clamp(gain, 0.4f, 2.f);
    }
    throw Setback(fmt::format("the view does not reach {:.1f} {:.1f}", spot.x, spot.z));
}

void Hands::TapOn(Vec3 spot) {
    LookAt(spot);
    TapAt(PointOf(spot));
}

// By a detour, since the two spots may be less than a drag apart.
void Hands::Carry(Vec3 from, Vec3 to) {
    Stroke({PointOf(from), PointOf(from) + Vec2(kShortestStroke, 0), PointOf(to)});
}

}  // namespace mg::drive
