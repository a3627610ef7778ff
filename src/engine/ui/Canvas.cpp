/*
 * Keeps the active canvases in drawing order and fits the screen ones to the picture. Enabling
 * inserts a canvas by order and age, so Build must have set its age first; disabling takes it out.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace mg {
namespace {

std::vector<Canvas*> canvases;
std::uint64_t canvasesMade = 0;

}  // namespace

// At 1080 by 2400 pixels the width decides: min(1.25, 1) = 1, so the canvas is 2400 units high.
float Canvas::Scale() { return std::min(Screen::Size().y / kHeight, Screen::Size().x / kMinWidth); }

Vec2 Canvas::Size() { return Screen::Size() / Scale(); }

std::span<Canvas* const> Canvas::All() { return canvases; }

void Canvas::FitAllToScreen() {
    static Vec2 fitted(0);
    // Stores the new size while comparing the old one, so an unchanged screen refits nothing.
    if (std::exchange(fitted, Screen::Size()) == Screen::Size()) return;
    for (Canvas* canvas : canvases) canvas->FitToScreen();
}

void Canvas::Build() {
    m_Age = ++canvasesMade;
    UIRect& rect = UIRect::Of(GetNode());
    if (!rect.m_Canvas) rect.m_Canvas = this;
    FitToScreen();
}

void Canvas::OnEnable() {
    FitToScreen();
    const auto rank = [](const Canvas* canvas) { return std::pair(canvas->m_Order, canvas->m_Age); };
    canvases.insert(std::ranges::upper_bound(canvases, rank(this), {}, rank), this);
}

void Canvas::OnDisable() { std::erase(canvases, this); }

void Canvas::FitToScreen() {
    if (IsInWorld()) return;
    Node& node = GetNode();
    node.GetRect()->SetSize(Size());
    node.SetLocalScale(Scale());
    node.SetLocalPosition(Vec3(Screen::Size() * 0.5f, 0));
}

}  // namespace mg
