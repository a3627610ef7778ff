// A recipe worked out into coloured areas, back to front, with every piece, copy and mirror image in place.
#pragma once

#include <vector>

#include "art/Library.h"

namespace mg::art {

struct Patch {
    Region region;
    Colour colour;
    double opacity = 1;
};

struct Part : Patch {
    // Solid, Flat or Glow; the other finishes change a solid part that is already there.
    Finish finish = Finish::Solid;
    std::vector<Patch> markings;
    // Where the part may melt into the one behind it.
    Region root;
};

using Figure = std::vector<Part>;

Figure Compose(const Library& library, const Statement& drawing);

}  // namespace mg::art
