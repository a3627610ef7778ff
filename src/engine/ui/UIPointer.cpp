#include "engine/ui/UIPointer.h"

#include <array>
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
    if (rect && rect->Group() && !rect->Group()->m_BlocksRaycasts) return nullptr;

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

// HitWithin for several points at once, of which `live` marks those to test: whether any of them hits.
bool HitsWithin(Node& node, const Vec2* points, unsigned live, bool isParentSettled = false) {
    const Vec3 scale = node.LocalScale();
    if (!node.IsActiveSelf() || scale.x == 0 || scale.y == 0) return false;
    const UIRect* rect = node.GetRect();
    if (rect && rect->Group() && !rect->Group()->m_BlocksRaycasts) return false;

    const auto [rest, bounds] = rect ? rect->RestPositionAndLocalRect(isParentSettled) : std::pair<Vec2, Rect>{};
    const Vec3 origin = node.LocalPosition() + Vec3(rest, 0);
    const Quat turn = glm::conjugate(node.LocalRotation());
    // Turning a finite point by no angle, or dividing it by one, gives the same comparisons, so most nodes skip both.
    const bool isTurned = turn != glm::identity<Quat>();
    const bool isScaled = scale.x != 1 || scale.y != 1;
    const bool clips = rect && (rect->m_ClipsChildren || rect->m_MasksChildren);
    std::array<Vec2, UIPointer::kMostPoints> local{};
    unsigned inside = 0;
    for (unsigned bit = 0; bit < UIPointer::kMostPoints; ++bit) {
        if (!(live >> bit & 1)) continue;
        const Vec3 offset = Vec3(points[bit], 0) - origin;
        local[bit] = isTurned ? Vec2(turn * offset) : Vec2(offset);
        if (isScaled) local[bit] /= Vec2(scale);
        if (rect && bounds.Contains(local[bit])) {
            inside |= 1u << bit;
        } else if (clips) {
            live &= ~(1u << bit);
        }
    }
    if (!live) return false;
    for (const auto& child : node.Children() | std::views::reverse) {
        if (HitsWithin(*child, local.data(), live, rect != nullptr)) return true;
    }
    if (!inside) return false;
    const UIGraphic* graphic = rect->Graphic();
    return (graphic && graphic->IsEnabled() && graphic->m_RaycastTarget) || ButtonOn(node);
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
    for (const Canvas* canvas : Canvas::All() | std::views::reverse) {
        if (canvas->IsInWorld()) continue;
        const UIRaycaster* raycaster = canvas->GetNode().GetRect()->Raycaster();
        if (!raycaster || !raycaster->IsEnabled()) continue;
        if (HitsWithin(canvas->GetNode(), screen.data(), (1u << count) - 1)) return true;
    }
    return false;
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
