// Colours a painting in the style of a card set and writes it as SVG.
#pragma once

#include <string>

#include "art/Painting.h"

namespace mg::art {

// Destiny and Ghost have styles of their own. A piece named "<set>Backdrop" is drawn behind the monster.
std::string ToSvg(const Library& library, const Painting& painting, const std::string& set);

}  // namespace mg::art
