#include "engine/ui/UIPointer.h"

#include <ranges>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIGraphic.h"

namespace mg {
namespace {

Handle<UIButton> pressed;

UIButton* ButtonOn(const Node& node) {
    auto* button = node.Get<UIButton>();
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
        const auto* raycaster = canvas->GetNode().Get<UIRaycaster>();
        if (!raycaster || !raycaster->IsEnabled()) continue;
        if (Node* hit = HitWithin(canvas->GetNode(), point)) return hit;
    }
    return nullptr;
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
