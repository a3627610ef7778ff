#pragma once

// Two gauges that no screen shows at present.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace mg {

class UIImage;
class UIText;

// A health bar. After a moment, the trail of a loss shrinks or the bar grows into a gain.
class HPBar : public Component {
public:
    void UpdateHP(float hp, float hpMax, const std::string& preText);
    void UpdateHealHP(float currentHP, float hpHeal, float hpMax, const std::string& preText);
    void UpdateHPNoLerp(float hp, float hpMax, const std::string& preText);
    void SetHPEmpty();
    void HideAfterDelay(float seconds);

    // Follows this one.
    Handle<HPBar> m_ConnectedBar;
    UIImage* m_HPBar_Top = nullptr;
    UIImage* m_HPBar_Delay = nullptr;
    UIImage* m_HPBar_HealMax = nullptr;
    UIText* m_HPText = nullptr;
    float m_LerpSpeed = 1;
    float m_CountdownDelayTime = 1;

private:
    void Build() override;
    void FixedUpdate() override;
    void Show(float hp, float hpMax, const std::string& preText, bool isDamage);

    float m_TargetPercent = 1;
    float m_CountdownTimer = 0;
    bool m_IsDamage = true;
};

// A row of pips, of which the ones that a cost would take light up.
class MPBar : public Component {
public:
    explicit MPBar(int pipCount) : m_MPList(pipCount), m_HighlightMPList(pipCount) {}

    void UpdateMP(int mp);
    void HighlightMP(int mp, int mpCost);

    std::vector<UIImage*> m_MPList;
    std::vector<UIImage*> m_HighlightMPList;

private:
    void Build() override;
};

}  // namespace mg
