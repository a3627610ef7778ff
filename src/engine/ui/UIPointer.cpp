#include "engine/ui/UIPointer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <ranges>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIGraphic.h"

namespace mg {
namespace {

Handle<UIButton> pressed;

UIButton* ButtonOn(const Node& node) {
    UIButton* button = node.GetRect() ? node.GetRect()->Button() : nullptr;
    return button && button->IsEnabled() ? button : nullptr;
}

// `point` is in the space of the node's parent.
Node* HitWithin(Node& node, Vec2 point) {
    const Vec3 scale = node.LocalScale();
    if (!node.IsActiveSelf() || scale.x == 0 || scale.y == 0) return nullptr;
    const UIRect* rect = node.GetRect();
    if (rect && rect->Group() && !rect->Group()->BlocksRaycasts()) return nullptr;

    const Vec3 origin = node.LocalPosition() + Vec3(rect ? rect->RestPosition() : Vec2(0), 0);
    const Vec2 local = Vec2(glm::conjugate(node.LocalRotation()) * (Vec3(point, 0) - origin)) / Vec2(scale);
    const bool inside = rect && rect->LocalRect().Contains(local);
    if (!inside && rect && (rect->m_ClipsChildren || rect->m_MasksChildren)) return nullptr;

    for (const auto& child : node.Children() | std::views::reverse) {
        if (Node* hit = HitWithin(*child, local)) return hit;
    }
    if (!inside) return nullptr;
    const UIGraphic* graphic = rect->Graphic();
    return (graphic && graphic->IsEnabled() && graphic->m_RaycastTarget) || ButtonOn(node) ? &node : nullptr;
}

// What a walk through the screen canvases finds for hit tests of several points: the nodes on the way to each button
// and raycast target, with their placements worked out. Nodes under which nothing takes presses are left out, since no
// point can hit there. What a clipping rectangle holds is looked at only once a point falls inside it, so that the
// pages and lists that lie outside their frames cost nothing. Kept while Node::Changes() stands still, from frame to
// frame: the nodes with a step are marked, so that moving or scaling any of them is a change, while moving the sale
// pop-ups, the labels over the shop and other parts that take no presses, or making them pulse, is not. Whether a
// rectangle clips or masks and whether a graphic takes presses are set as their nodes are made. After a change to the
// layout alone (a text of another width, a part without buttons shown or hidden) the walk is kept if every rectangle
// that it holds still rests where it did: what is left out is left out whatever its place.
//
// Each step also holds its reach: a box, in its parent's space, outside which no point can hit within it. It is a
// little larger than what it bounds, so that rounding never leaves a hit out, and lets a label's points pass by the
// bars and buttons far from it without being brought into each of their spaces.
struct Step {
    Node* node;
    Vec3 origin;
    Quat turn;
    Vec2 scale;
    Rect bounds;
    Rect reach;
    bool hasRect;
    bool isTurned;
    bool isScaled;
    bool clips;
    bool isTarget;
    bool isOpened = false;
    // Whether its parent's rectangle had just been settled as the walk came to it.
    bool isParentSettled;
    // The steps of its children, in the order of the walk: `children[firstChild]` and on.
    std::uint32_t firstChild = 0;
    std::uint32_t childCount = 0;
};

struct Walk {
    std::vector<Step> steps;
    std::vector<std::uint32_t> children;
    std::vector<std::uint32_t> canvases;
    bool isMade = false;
    std::uint64_t changes = 0;
    std::uint64_t layoutChanges = 0;
    // Counts the walks made.
    std::uint64_t made = 0;
};

Walk walk;

constexpr auto kNone = std::numeric_limits<std::uint32_t>::max();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr Rect kNowhere{Vec2(kInfinity), Vec2(-kInfinity)};
constexpr Rect kEverywhere{Vec2(-kInfinity), Vec2(kInfinity)};

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

bool IsFinite(const Rect& rect) {
    return std::isfinite(rect.min.x) && std::isfinite(rect.min.y) && std::isfinite(rect.max.x) &&
           std::isfinite(rect.max.y);
}

// The box in the parent's space that holds every point which the step brings into `local`, widened for rounding.
Rect ReachInParent(const Step& step, const Rect& local) {
    if (local.min.x > local.max.x || local.min.y > local.max.y) return kNowhere;
    if (!IsFinite(local)) return kEverywhere;
    // A step brings a point p to turn(p - origin) / scale, keeping x and y; undone here for the four corners.
    const Vec2 corners[] = {local.min, local.max, {local.min.x, local.max.y}, {local.max.x, local.min.y}};
    std::array<Vec2, 4> mapped{};
    float stretch = 1;
    if (step.isTurned) {
        const glm::mat3 turn = glm::mat3_cast(step.turn);
        const glm::mat2 plane{Vec2(turn[0]), Vec2(turn[1])};
        const float determinant = glm::determinant(plane);
        constexpr float kFlattest = 1e-3f;
        if (!(std::abs(determinant) >= kFlattest)) return kEverywhere;
        stretch = 1 / std::abs(determinant);
        const glm::mat2 undo = glm::inverse(plane);
        const Vec2 lift = Vec2(turn[2]) * step.origin.z;
        for (std::size_t i = 0; i < mapped.size(); ++i) {
            mapped[i] = Vec2(step.origin) + undo * (corners[i] * step.scale + lift);
        }
    } else {
        for (std::size_t i = 0; i < mapped.size(); ++i) mapped[i] = Vec2(step.origin) + corners[i] * step.scale;
    }
    Rect reach = kNowhere;
    float largest = std::max(std::abs(step.origin.x), std::abs(step.origin.y));
    for (const Vec2 point : mapped) {
        // Checked one by one, since the smaller or larger of a number and NaN may drop the NaN.
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) return kEverywhere;
        reach = Union(reach, {point, point});
        largest = std::max({largest, std::abs(point.x), std::abs(point.y)});
    }
    // Far more than the rounding of a few float operations at this size, and far less than a pixel.
    constexpr float kRelativeMargin = 1e-4f;
    const float margin = kRelativeMargin * (largest + 1) * stretch;
    return {reach.min - margin, reach.max + margin};
}

// Where a point can hit within a step, in the step's own space: within its rectangle where it clips or takes presses,
// and within its children's reach.
Rect LocalReach(const Step& step, std::span<const std::uint32_t> children);

std::uint32_t Gather(Node& node, bool isParentSettled);

// Lists the steps of a step's children.
void Open(std::uint32_t at) {
    walk.steps[at].isOpened = true;
    Node& node = *walk.steps[at].node;
    const bool hasRect = walk.steps[at].hasRect;
    std::array<std::uint32_t, 16> few{};
    std::vector<std::uint32_t> many;
    std::size_t count = 0;
    for (const auto& child : node.Children() | std::views::reverse) {
        const std::uint32_t step = Gather(*child, hasRect);
        if (step == kNone) continue;
        if (count < few.size()) {
            few[count] = step;
        } else {
            if (many.empty()) many.assign(few.begin(), few.end());
            many.push_back(step);
        }
        ++count;
    }
    const std::span<const std::uint32_t> found = many.empty() ? std::span(few.data(), count) : std::span(many);
    walk.steps[at].firstChild = static_cast<std::uint32_t>(walk.children.size());
    walk.steps[at].childCount = static_cast<std::uint32_t>(found.size());
    walk.children.insert(walk.children.end(), found.begin(), found.end());
}

// The step of a node, or kNone where no point can hit within it.
std::uint32_t Gather(Node& node, bool isParentSettled) {
    const Vec3 scale = node.LocalScale();
    if (!node.IsActiveSelf() || scale.x == 0 || scale.y == 0) return kNone;
    const UIRect* rect = node.GetRect();
    if (rect && rect->Group() && !rect->Group()->BlocksRaycasts()) return kNone;

    const auto [rest, bounds] = rect ? rect->RestPositionAndLocalRect(isParentSettled) : std::pair<Vec2, Rect>{};
    const Quat turn = glm::conjugate(node.LocalRotation());
    const UIGraphic* graphic = rect ? rect->Graphic() : nullptr;
    const auto at = static_cast<std::uint32_t>(walk.steps.size());
    walk.steps.push_back({
        .node = &node,
        .origin = node.LocalPosition() + Vec3(rest, 0),
        .turn = turn,
        .scale = Vec2(scale),
        .bounds = bounds,
        .hasRect = rect != nullptr,
        // Turning a finite point by no angle, or dividing it by one, gives the same comparisons, so most nodes skip
        // both.
        .isTurned = turn != glm::identity<Quat>(),
        .isScaled = scale.x != 1 || scale.y != 1,
        .clips = rect && (rect->m_ClipsChildren || rect->m_MasksChildren),
        .isTarget = rect && ((graphic && graphic->IsEnabled() && graphic->m_RaycastTarget) || ButtonOn(node)),
        .isParentSettled = isParentSettled,
    });
    if (!walk.steps[at].clips) Open(at);
    Step& step = walk.steps[at];
    if (step.clips || step.isTarget || step.childCount > 0) {
        node.MarkPlaceKept();
        step.reach =
            ReachInParent(step, LocalReach(step, std::span(walk.children).subspan(step.firstChild, step.childCount)));
        return at;
    }
    walk.children.resize(step.firstChild);
    walk.steps.pop_back();
    return kNone;
}

Rect LocalReach(const Step& step, std::span<const std::uint32_t> children) {
    if (step.clips) return step.bounds;
    Rect reach = step.isTarget ? step.bounds : kNowhere;
    for (const std::uint32_t child : children) reach = Union(reach, walk.steps[child].reach);
    return reach;
}

// Whether each rectangle that the walk holds rests where it did and keeps its size, settled in the order of the walk.
bool RestsAsItWas() {
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
    for (const Step& step : walk.steps) {
        if (!step.hasRect) continue;
        const auto [rest, bounds] = step.node->GetRect()->RestPositionAndLocalRect(step.isParentSettled);
        if (!same(step.origin, step.node->LocalPosition() + Vec3(rest, 0)) || !same(step.bounds, bounds)) {
            return false;
        }
    }
    return true;
}

Walk& CurrentWalk() {
    if (walk.isMade && walk.changes == Node::Changes()) {
        if (walk.layoutChanges == UIRect::LayoutChanges()) return walk;
        if (RestsAsItWas()) {
            walk.layoutChanges = UIRect::LayoutChanges();
            return walk;
        }
    }
    Node::ForgetKeptPlaces();
    walk.steps.clear();
    walk.children.clear();
    walk.canvases.clear();
    for (const Canvas* canvas : Canvas::All() | std::views::reverse) {
        if (canvas->IsInWorld()) continue;
        const UIRaycaster* raycaster = canvas->GetNode().GetRect()->Raycaster();
        if (!raycaster || !raycaster->IsEnabled()) continue;
        if (const std::uint32_t at = Gather(canvas->GetNode(), false); at != kNone) walk.canvases.push_back(at);
    }
    // Settling the layout on the way changes nothing that the walk depends on.
    walk.isMade = true;
    walk.changes = Node::Changes();
    walk.layoutChanges = UIRect::LayoutChanges();
    ++walk.made;
    return walk;
}

// HitWithin for several points at once, of which `live` marks those to test: whether any of them hits.
bool HitsWithin(std::uint32_t at, const Vec2* points, unsigned live) {
    std::array<Vec2, UIPointer::kMostPoints> local{};
    unsigned inside = 0;
    {
        const Step& step = walk.steps[at];
        for (unsigned bit = 0; bit < UIPointer::kMostPoints; ++bit) {
            if (!(live >> bit & 1)) continue;
            if (!step.reach.Contains(points[bit])) {
                live &= ~(1u << bit);
                continue;
            }
            const Vec3 offset = Vec3(points[bit], 0) - step.origin;
            local[bit] = step.isTurned ? Vec2(step.turn * offset) : Vec2(offset);
            if (step.isScaled) local[bit] /= step.scale;
            if (step.hasRect && step.bounds.Contains(local[bit])) {
                inside |= 1u << bit;
            } else if (step.clips) {
                live &= ~(1u << bit);
            }
        }
    }
    if (!live) return false;
    if (!walk.steps[at].isOpened) Open(at);
    // By index, since opening a step below adds to the lists.
    const std::uint32_t first = walk.steps[at].firstChild;
    for (std::uint32_t child = 0; child < walk.steps[at].childCount; ++child) {
        if (HitsWithin(walk.children[first + child], local.data(), live)) return true;
    }
    return inside && walk.steps[at].isTarget;
}

// The box in the step's own space that holds every point of `box`, which lies in the parent's: where the step brings
// its corners, as HitsWithin brings a point.
Rect BoxInStep(const Step& step, const Rect& box) {
    Rect local = kNowhere;
    for (const Vec2 corner : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
        const Vec3 offset = Vec3(corner, 0) - step.origin;
        Vec2 point = step.isTurned ? Vec2(step.turn * offset) : Vec2(offset);
        if (step.isScaled) point /= step.scale;
        local = Union(local, {point, point});
    }
    return local;
}

// Whether a part that takes presses, at or below the step, overlaps the box, which lies in the step's parent's space.
bool MeetsWithin(std::uint32_t at, const Rect& box) {
    if (walk.steps[at].reach.Intersection(box).IsEmpty()) return false;
    Rect local = BoxInStep(walk.steps[at], box);
    if (walk.steps[at].clips) local = local.Intersection(walk.steps[at].bounds);
    if (local.IsEmpty()) return false;
    if (walk.steps[at].isTarget && !local.Intersection(walk.steps[at].bounds).IsEmpty()) return true;
    if (!walk.steps[at].isOpened) Open(at);
    // By index, since opening a step below adds to the lists.
    const std::uint32_t first = walk.steps[at].firstChild;
    for (std::uint32_t child = 0; child < walk.steps[at].childCount; ++child) {
        if (MeetsWithin(walk.children[first + child], local)) return true;
    }
    return false;
}

bool IsInteractable(const UIButton& button) {
    for (const Node* node = &button.GetNode(); node; node = node->Parent()) {
        const CanvasGroup* group = node->GetRect() ? node->GetRect()->Group() : nullptr;
        if (group && !group->m_Interactable) return false;
    }
    return button.m_Interactable;
}

// By value, because an action may replace itself.
void Run(UIButton::Action action, const UIButton& button) {
    try {
        if (action) action();
    } catch (const std::exception& error) {
        Log::Error("The button {} failed: {}", button.GetNode().Name(), error.what());
    }
}

}  // namespace

void UIPointer::Step() {
    Canvas::FitAllToScreen();
    if (Input::PointerWentDown()) {
        Press();
    } else if (pressed) {
        Follow(*pressed);
    }
}

void UIPointer::Press() {
    pressed = ButtonAt(Input::PointerPosition());
    if (!pressed) return;
    pressed->SetHeld(true);
    Run(pressed->m_OnDown, *pressed);
}

void UIPointer::Follow(UIButton& button) {
    const bool over = ButtonAt(Input::PointerPosition()) == &button;
    const bool slidOff = button.IsHeld() && !over;
    const bool released = !Input::PointerIsDown();
    button.SetHeld(over && !released);
    if (slidOff) Run(button.m_OnExit, button);
    if (!released) return;
    pressed = nullptr;
    Run(button.m_OnUp, button);
    if (over) Run(button.m_OnClick, button);
}

Node* UIPointer::HitTest(Vec2 point) {
    for (const Canvas* canvas : Canvas::All() | std::views::reverse) {
        if (canvas->IsInWorld()) continue;
        const UIRaycaster* raycaster = canvas->GetNode().GetRect()->Raycaster();
        if (!raycaster || !raycaster->IsEnabled()) continue;
        if (Node* hit = HitWithin(canvas->GetNode(), point)) return hit;
    }
    return nullptr;
}

bool UIPointer::HitsAny(std::span<const Vec2> points) {
    const std::size_t count = std::min(points.size(), kMostPoints);
    std::array<Vec2, kMostPoints> screen{};
    std::copy_n(points.begin(), count, screen.begin());
    return std::ranges::any_of(CurrentWalk().canvases,
                               [&](std::uint32_t at) { return HitsWithin(at, screen.data(), (1u << count) - 1); });
}

std::uint64_t UIPointer::Walks() { return CurrentWalk().made; }

bool UIPointer::MeetsAny(const Rect& box) {
    return std::ranges::any_of(CurrentWalk().canvases, [&](std::uint32_t at) { return MeetsWithin(at, box); });
}

UIButton* UIPointer::ButtonAt(Vec2 point) {
    for (const Node* node = HitTest(point); node; node = node->Parent()) {
        if (UIButton* button = ButtonOn(*node)) return IsInteractable(*button) ? button : nullptr;
    }
    return nullptr;
}

bool UIPointer::IsOverInterface() { return HitTest(Input::PointerPosition()) != nullptr; }

Rect UIPointer::VisibleRect(const Node& node) {
    if (!node.IsActiveInHierarchy() || !node.GetRect()) return {};
    Rect visible = node.GetRect()->WorldRect().Intersection({Vec2(0), Screen::Size()});
    for (const Node* above = &node; above; above = above->Parent()) {
        const UIRect* rect = above->GetRect();
        if (!rect) continue;
        if (rect->Group() && rect->Group()->m_Alpha <= 0) return {};
        if (rect->m_ClipsChildren || rect->m_MasksChildren) visible = visible.Intersection(rect->WorldRect());
    }
    return visible;
}

}  // namespace mg
