/*
 * Hides, moves and restarts the effect nodes, whose fields must be set before a method uses them,
 * as none is checked for null.
 */
#include "cards/face/CardOpeningVFX.h"

namespace mg {

void CardOpeningVFX::Init() {
    for (Node* effect : {m_ExplosionVFX, m_OpenPackTrailVFX, m_NewCardExplosionVFX}) effect->SetActive(false);
}

void CardOpeningVFX::UpdateTrailNormalValue(float share) {
    // A share of 0.25 puts the trail a quarter of the way; shares outside 0 to 1 stop at the ends.
    m_OpenPackTrailVFX->SetPosition(glm::mix(m_TrailStartPos->Position(), m_TrailEndPos->Position(), Clamp01(share)));
}

void CardOpeningVFX::PlayNewCardVFX() {
    // An effect starts afresh whenever it is shown.
    m_NewCardExplosionVFX->SetActive(false);
    m_NewCardExplosionVFX->SetActive(true);
}

}  // namespace mg
