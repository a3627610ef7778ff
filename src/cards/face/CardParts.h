#pragma once

// What the layouts of a card are put together from. All of them are drawn on a sheet of one size, which is then scaled.

#include <array>
#include <memory>

#include "core/ui/kit/Kit.h"

namespace mg {

struct Stats;

namespace card {

inline constexpr Vec2 kSheet{500, 700};
inline constexpr float kCornerRadius = 32;

// A picture that covers the whole card.
kit::Widget<UIImage> Print(kit::Parent parent, std::string_view sprite = {});
// One line of white, outlined text.
kit::Widget<UIText> Lettering(kit::Parent parent, float size);
// A star with the text that it returns.
kit::Widget<UIText> FameTag(kit::Parent parent);

// Strength, vitality, spirit and magic, each a text on a chip of its own.
struct StatRow {
    void Build(kit::Parent row);
    void Show(const Stats& stats) const;
    Node& Chip(int index) const { return *texts[index]->GetNode().Parent(); }

    std::array<UIText*, 4> texts{};
};

// The rainbow of a foil card, seen through the alpha of the sprite that the image is given.
kit::Widget<UIImage> Foil(kit::Parent parent);
// A streak of light that crosses the image now and then.
void AddGlint(UIImage& image);
// Motes of light that rise over the parent.
void LegendGlow(kit::Parent parent);
// The far and the near motes, shared by all cards.
const std::shared_ptr<UIMaterial>& LegendGlowMaterial(int layer);

}  // namespace card
}  // namespace mg
