/*
 * Turns the names in a tutorial step into nodes and screen areas. FindShownTarget looks for
 * something visible to point at and may come back empty, while FindSceneObject insists on a node,
 * hidden or not.
 */
#include "screens/tutorial/TutorialTargets.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIPointer.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/restock/RestockerObject.h"

namespace mg {
namespace {

// Half the side of the square around a thing in the shop, in canvas units.
constexpr float kShopTargetReach = 132;

// Searches depth first and skips a hidden node with everything below it. For "Popup/Close", a
// child named Popup is searched for "Close" at any depth, and other children for the whole path.
// If that Popup has no Close, the search goes on with its siblings.
Node* FindActive(const Node& within, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& child : within.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (child->Name() == path) return child.get();
        const bool isOnPath = slash != path.npos && child->Name() == path.substr(0, slash);
        if (Node* found = FindActive(*child, isOnPath ? path.substr(slash + 1) : path)) return found;
    }
    return nullptr;
}

Rect AreaInShop(Node& thing) {
    const Vec2 middle = Camera::Main()->WorldToScreenPoint(MiddleOf(thing).Position());
    const float reach = kShopTargetReach * Canvas::Scale();
    // At a canvas scale of 0.5 the reach is 66 pixels, so the square is 132 wide. With its middle
    // off screen the thing gets an empty area, which makes FindShownTarget try the next path.
    return Rect{Vec2(0), Screen::Size()}.Contains(middle) ? Rect{middle - reach, middle + reach} : Rect{};
}

}  // namespace

std::optional<TutorialTarget> FindShownTarget(std::span<const std::string> paths) {
    for (const std::string& path : paths) {
        Node* node = FindActive(Scene::Root(), path);
        if (!node) continue;
        // A node without a rectangle is not part of the interface, so its place comes from the
        // camera.
        const bool isInShop = !node->GetRect();
        const Rect area = isInShop ? AreaInShop(*node) : UIPointer::VisibleRect(*node);
        // Less than a pixel is the rounding at a neighbouring page's edge.
        if (area.Size().x >= 1 && area.Size().y >= 1) return TutorialTarget{node, area, isInShop};
    }
    return std::nullopt;
}

Node& FindSceneObject(const std::string& name) {
    Node* node = Scene::Root().FindDescendant(name);
    if (!node) throw std::runtime_error("The tutorial names " + name + ", which is not in the scene");
    return *node;
}

Node& MiddleOf(Node& thing) {
    if (const auto* object = thing.Get<PlacedObjectDisplay>()) return *object->m_CenterPivot;
    if (const auto* vehicle = thing.Get<RestockerObject>()) return *vehicle->m_CenterPivot;
    return thing;
}

}  // namespace mg
