#pragma once

// The light and the sparks of a pack opening. Each effect plays from its start whenever its node is shown.

#include "core/content/CardData.h"
#include "core/ui/kit/Widget.h"

namespace mg::reveal {

// How much of a fuss a card deserves, by its rarity, its border and its foil.
enum class Fanfare { None, Small, Big, Grand };
Fanfare FanfareOf(const CardData& card);
Color LightOf(const CardData& card);

kit::Widget<UIImage> Glow(kit::Parent parent, float size, Color color);
// A glow with two wheels of rays that turn against each other. It takes no room in the layout.
kit::Box Rays(kit::Parent parent, float size, Color color);
void Recolor(Node& rays, Color color);
// Rainbow rays and glitter, for foil cards.
kit::Box FoilGlow(kit::Parent parent, float size);
// Specks that drift up all over the screen.
kit::Box Stardust(kit::Parent parent);
// Twinkles within an area around the parent's middle.
kit::Box Glitter(kit::Parent parent, Vec2 area);
// A flash, a ring and sparks, all flying outwards.
kit::Box Explosion(kit::Parent parent, int sparks, Color color);
kit::Box Confetti(kit::Parent parent);
// A bright point that sheds sparks as it is moved.
kit::Box SparkTrail(kit::Parent parent);

kit::Box NewBadge(kit::Parent parent, float fontSize);
// Plays an effect again, whether it is shown or not.
void Replay(Node& effect);

}  // namespace mg::reveal
