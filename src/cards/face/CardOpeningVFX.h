#pragma once

// The effects of a pack's opening, which its animations switch. The opening screen makes the nodes and sets the fields.

#include "engine/scene/Node.h"

namespace mg {

class CardOpeningVFX final : public Component {
public:
    void Init();
    void SetOpenPackExplosionVFXVisibility(bool isVisible) { m_ExplosionVFX->SetActive(isVisible); }
    void SetTrailVFXVisibility(bool isVisible) { m_OpenPackTrailVFX->SetActive(isVisible); }
    void HideTrailVFX() { m_OpenPackTrailVFX->SetPosition(m_TrailHidePos->Position()); }
    // Puts the trail this share of the way along the tear.
    void UpdateTrailNormalValue(float share);
    void PlayNewCardVFX();

    Node* m_ExplosionVFX = nullptr;
    Node* m_OpenPackTrailVFX = nullptr;
    Node* m_NewCardExplosionVFX = nullptr;
    Node* m_TrailStartPos = nullptr;
    Node* m_TrailEndPos = nullptr;
    Node* m_TrailHidePos = nullptr;
};

}  // namespace mg
