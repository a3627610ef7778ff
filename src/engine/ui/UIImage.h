#pragma once

// A sprite, or without one a rounded rectangle that stays crisp at any size.

#include <memory>

#include "engine/ui/UIGraphic.h"

namespace mg {

class Sprite;

// A repeating texture that slides over the image's rectangle: foil and glow. Shared, so one panner moves them all.
struct UIMaterial {
    const Sprite* texture = nullptr;
    Vec2 offset{0};
    // Added to the offset as the frame clock runs, in textures a second.
    Vec2 speed{0};
    Vec2 tiling{1};
    bool additive = false;
};

struct UIShape {
    // Capped at half the shorter side, so a large one makes a pill or a disc.
    float radius = 0;
    // Blurs the edge this far to both sides, for shadows and glows.
    float softness = 0;
    // Drawn inside the edge.
    float borderWidth = 0;
    Color borderColor = kWhite;
    // Multiplies the colour towards the bottom edge.
    Color bottomTint = kWhite;
};

// Horizontal fills from the left, Vertical from the bottom, Radial clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

class UIImage final : public UIGraphic {
public:
    UIImage() : UIGraphic(Kind::Image) {}

    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = Clamp01(amount); }

    const Sprite* m_Sprite = nullptr;
    // Draws the shape while there is no sprite; without it such an image shows nothing.
    std::optional<UIShape> m_Shape;
    // Takes the place of the sprite's or the shape's colours, and keeps their alpha.
    std::shared_ptr<UIMaterial> m_Material;
    bool m_PreserveAspect = true;
    // Nine-slice: this much of the sprite, in its own units, keeps its size at each edge.
    Insets m_Slices;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    // 0 shows the sprite in greys, for what is locked.
    float m_Saturation = 1;

private:
    float m_FillAmount = 1;
};

}  // namespace mg
