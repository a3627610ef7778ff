#pragma once

// The templates of the pooled effects. Each plays whenever its copy is shown.

#include "engine/scene/Node.h"

namespace mg {

struct PoolFXAsset {
    static PoolFXAsset Standard();

    Template m_SlashHitFXPrefab;
    Template m_ExplosionFXPrefab;
};

}  // namespace mg
