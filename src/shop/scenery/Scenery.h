#pragma once

// All that stands still around the shop floor: the building, the street and the town. Each piece is one recipe of
// content/models/scenery.json, and so one draw call.

#include "engine/scene/Component.h"

namespace mg {

class Scenery final : public Component {
    void Build() override;
};

}  // namespace mg
