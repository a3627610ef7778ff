#pragma once

// A manager without behaviour, which holds a place in the scene.

#include "core/events/CSingleton.h"

namespace mg {

class CPartsManager : public CSingleton<CPartsManager> {};

}  // namespace mg
