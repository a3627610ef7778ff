// A monster fitted to the picture, outlined and lit. The geometry is worked out once and then coloured for each set.
#pragma once

#include <string>
#include <vector>

#include "art/Figure.h"

namespace mg::art {

inline constexpr int kPictureSize = 256;

// What an area is for, which tells a style how to colour it.
enum class Tone { Fill, Shade, Outline, Gloss, CastShadow, Glow };

struct Layer {
    std::string path;
    Bounds bounds;
    Tone tone;
    Colour colour;
    double opacity = 1;
};

struct Painting {
    Region silhouette;
    Bounds groundShadow;
    std::vector<Layer> layers;
};

Painting PaintMonster(const Library& library, const Statement& monster);

// Paints a drawing where it stands, taking the picture to span -50 to 50 across and 0 to 100 down.
std::vector<Layer> PaintBackdrop(const Library& library, const Statement& piece);

}  // namespace mg::art
