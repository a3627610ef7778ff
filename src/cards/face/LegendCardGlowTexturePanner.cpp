#include "cards/face/LegendCardGlowTexturePanner.h"

#include "cards/face/CardParts.h"
#include "engine/base/Time.h"

namespace mg {
namespace {

// The texture repeats, so wrapping the offset keeps its precision and shows no jump.
void Pan(UIMaterial& material, Vec2 speed) { material.offset = glm::fract(material.offset + speed * Time::Delta()); }

}  // namespace

void LegendCardGlowTexturePanner::Update() {
    Pan(*card::LegendGlowMaterial(0), m_Speed1);
    Pan(*card::LegendGlowMaterial(1), m_Speed2);
}

void LegendCardGlowTexturePanner::OnApplicationQuit() {
    for (const int layer : {0, 1}) card::LegendGlowMaterial(layer)->offset = Vec2(0);
}

}  // namespace mg
