#pragma once

// The faces that customers pull. Each has the sprite "emotes/<name>".

#include "engine/base/Enum.h"

namespace mg {

MG_ENUM(EEmoteType, Angry, BigSmile, ClenchTeeth, ClenchTeeth2, Cool, Cry, Cute, Derp, Disappoint, Disappoint2, Drool,
        Happy, Heart, Kiss, Laugh, LaughCry, LaughSweat, Poop, Sad, Shocked, Sick1, Sick2, Sick3, Silly, TearyEye,
        Silence, Exclaimation);

}  // namespace mg
