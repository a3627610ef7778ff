/*
 * Creates the shared flag through which handles learn of destruction.
 */
#include "engine/scene/Handle.h"

namespace mg {

void SceneObject::MakeLifeline() const { m_Alive = std::make_shared<bool>(true); }

}  // namespace mg
