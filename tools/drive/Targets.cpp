/*
 * Finds nodes of the running game by name or text and works out where a finger would have to touch
 * them. The searches start from ActiveNodes, a list from back to front that is walked in reverse
 * when the frontmost match is wanted. Interface nodes are placed by their visible rectangle, shop
 * nodes by projection through the main camera. WouldPress then asks the pointer code which button
 * really lies under that point, so a covered button is told from a free one.
 */
#include "drive/Targets.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UIText.h"
#include "shop/objects/PlacedObjectDisplay.h"

namespace mg::drive {
namespace {

using Nodes = std::vector<const Node*>;

// Lists a parent before its children and drops the whole branch below an inactive node. Child
// canvases are left out because ActiveNodes adds each canvas by itself; otherwise their nodes
// would be listed twice.
void GatherActive(const Node& node, Nodes& nodes) {
    if (!node.IsActiveSelf()) return;
    nodes.push_back(&node);
    for (const auto& child : node.Children()) {
        if (!child->Get<Canvas>()) GatherActive(*child, nodes);
    }
}

// The shop first, then the interface from the back to the front.
Nodes ActiveNodes() {
    Nodes nodes;
    GatherActive(Scene::Root(), nodes);
    for (const Canvas* canvas : Canvas::All()) GatherActive(canvas->GetNode(), nodes);
    return nodes;
}

// A disabled or fully transparent text counts as no text.
std::string ShownText(const Node& node) {
    const auto* text = node.Get<UIText>();
    return text && text->IsEnabled() && text->m_Color.a > 0 ? text->PlainText() : "";
}

// The last part of the path must be the node's own name; the parts before it may match any
// ancestors in that order, not just direct parents. "BuildObjectSliderScreen/Close" fits a Close
// at any depth below that screen. For A/B/C, if the nearest B has no A above it, the search goes
// on to a higher B.
bool HasName(const Node& node, std::string_view path) {
    const auto slash = path.rfind('/');
    if (node.Name() == path) return true;
    if (slash == path.npos || node.Name() != path.substr(slash + 1)) return false;
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (HasName(*above, path.substr(0, slash))) return true;
    }
    return false;
}

bool IsOnScreenCanvas(const Node& node) {
    const auto* canvas = node.GetInParents<Canvas>();
    return canvas && !canvas->IsInWorld();
}

std::optional<Vec2> LocateInShop(const Node& node) {
    const Camera* camera = Camera::Main();
    if (!camera || !node.IsActiveInHierarchy()) return {};
    // A placed object's node stands on its corner, where a tap can miss it.
    if (const auto* object = node.Get<PlacedObjectDisplay>()) return LocateInShop(*object->m_CenterPivot);
    // A collider's centre is preferred to the node's position, since a tap in the shop has to hit
    // the collider.
    const auto* collider = node.GetInChildren<BoxCollider>();
    const Vec3 point =
        camera->WorldToScreenPoint(collider ? collider->GetNode().TransformPoint(collider->m_Center) : node.Position());
    // A z of 0 or less lies behind the camera, where the projected x and y could still seem to be
    // on the screen.
    if (point.z <= 0 || !Rect{Vec2(0), Screen::Size()}.Contains(point)) return {};
    return Flipped(point);
}

// Accepts both directions: a label inside the button, or a larger node that contains it.
bool WouldPress(const Node& node, Vec2 point) {
    const UIButton* button = UIPointer::ButtonAt(Flipped(point));
    return button && (node.IsWithin(button->GetNode()) || button->GetNode().IsWithin(node));
}

const Node* FindFrontmost(std::predicate<const Node&> auto matches) {
    const Nodes nodes = ActiveNodes();
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](const Node* node) { return matches(*node); });
    return found != nodes.rend() ? *found : nullptr;
}

}  // namespace

std::string Target::Describe() const {
    if (kind == Kind::Point) return fmt::format("{} {}", point.x, point.y);
    return kind == Kind::Text ? '"' + text + '"' : text;
}

// Its own inverse: at a height of 960, y 100 becomes 860 and 860 becomes 100 again.
Vec2 Flipped(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

// Canvases that stand in the world are located like shop nodes, through the camera.
std::optional<Vec2> Locate(const Node& node) {
    if (!IsOnScreenCanvas(node)) return LocateInShop(node);
    const Rect visible = UIPointer::VisibleRect(node);
    // Less than a pixel is the rounding at a neighbouring page's edge.
    return visible.Size().x < 1 || visible.Size().y < 1 ? std::nullopt : std::optional(Flipped(visible.Center()));
}

// Prefers the frontmost match that a tap would press. If there is none, falls back to the
// frontmost match in view, which may be plain text or lie under something else. A fixed point is
// returned unchecked.
std::optional<Vec2> Locate(const Target& target) {
    if (target.kind == Target::Kind::Point) return target.point;
    std::optional<Vec2> frontmost;
    const Nodes nodes = ActiveNodes();
    for (const Node* node : nodes | std::views::reverse) {
        const bool matches =
            target.kind == Target::Kind::Text ? ShownText(*node) == target.text : HasName(*node, target.text);
        const auto point = matches ? Locate(*node) : std::nullopt;
        if (point && WouldPress(*node, *point)) return point;
        if (!frontmost) frontmost = point;
    }
    return frontmost;
}

// The node need not be in view, unlike with FindPressable.
const Node* FindActive(std::string_view name) {
    return FindFrontmost([name](const Node& node) { return HasName(node, name); });
}

const Node* FindPressable(std::string_view name) {
    return FindFrontmost([name](const Node& node) {
        const auto point = HasName(node, name) ? Locate(node) : std::nullopt;
        return point && WouldPress(node, *point);
    });
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Node* node : ActiveNodes()) {
        if (std::string text = ShownText(*node); !text.empty() && Locate(*node)) texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<ButtonInfo> PressableButtons() {
    std::vector<ButtonInfo> buttons;
    for (const Node* node : ActiveNodes()) {
        const auto* button = node->Get<UIButton>();
        const auto point = button ? Locate(*node) : std::nullopt;
        // Skips a button whose centre is covered by another one, or where the pointer finds none.
        if (!point || UIPointer::ButtonAt(Flipped(*point)) != button) continue;
        Nodes parts;
        GatherActive(*node, parts);
        std::string text;
        // Takes the first text that is not empty, from the button's node downwards; a button with
        // just a picture keeps an empty one.
        for (std::size_t i = 0; i < parts.size() && text.empty(); ++i) text = ShownText(*parts[i]);
        buttons.push_back({node->Name(), text, *point});
    }
    return buttons;
}

}  // namespace mg::drive
