/*
 * Looks up the named sprite or model again at each call and keeps no pointer.
 */
#include "core/content/AssetRef.h"

#include "engine/render/Model.h"
#include "engine/render/Sprite.h"

namespace mg {

const Sprite* SpriteRef::Get() const { return Sprites::Get(name); }

const Model* ModelRef::Get() const { return name.empty() ? nullptr : Models::Get(name); }

}  // namespace mg
