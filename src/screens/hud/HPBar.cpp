/*
 * HPBar takes changes of health through its Update methods, which set some fills at once and leave
 * the rest to FixedUpdate: after a delay, that moves one fill towards m_TargetPercent. Show does
 * what they share, which includes the restart of the delay. MPBar has no such motion and just
 * switches its pips on and off.
 */
#include "screens/hud/HPBar.h"

#include "core/ui/kit/Kit.h"
#include "engine/base/Time.h"

namespace mg {

using namespace kit;

void HPBar::Build() {
    const auto layer = [this](Color color) -> UIImage* { return Shape(GetNode(), color, kRound).At(Anchor::Fill, 4); };
    Backdrop(GetNode(), Palette::Smoke, kRound);
    m_HPBar_HealMax = layer(Palette::Gems);
    m_HPBar_Delay = layer(Palette::Danger);
    m_HPBar_Top = layer(Palette::Confirm);
    m_HPText = Label(GetNode(), TextStyle::Small).Outlined();
}

void HPBar::Show(float hp, float hpMax, const std::string& preText, bool isDamage) {
    m_HPText->SetText(preText + GroupDigits(ToInt(hp)));
    m_TargetPercent = Clamp01(hp / hpMax);
    m_IsDamage = isDamage;
    m_CountdownTimer = 0;
}

// A fall from 100 to 60 of 100 puts the top fill at 0.6 at once. The delay fill stays at 1 and,
// with the default speed and delay, shrinks to 0.6 between 1 s and 1.4 s.
void HPBar::UpdateHP(float hp, float hpMax, const std::string& preText) {
    Show(hp, hpMax, preText, true);
    m_HPBar_Top->SetFillAmount(m_TargetPercent);
    m_HPBar_HealMax->SetFillAmount(0);
    if (m_ConnectedBar) m_ConnectedBar->UpdateHP(hp, hpMax, "");
}

// `currentHP` already includes the heal: 70 of 100 after a heal of 20 starts the top fill at 0.5,
// and it grows to the 0.7 that the heal fill marks.
void HPBar::UpdateHealHP(float currentHP, float hpHeal, float hpMax, const std::string& preText) {
    Show(currentHP, hpMax, preText, false);
    m_HPBar_Top->SetFillAmount((currentHP - hpHeal) / hpMax);
    m_HPBar_Delay->SetFillAmount(0);
    m_HPBar_HealMax->SetFillAmount(m_TargetPercent);
    if (m_ConnectedBar) m_ConnectedBar->UpdateHealHP(currentHP, hpHeal, hpMax, "");
}

void HPBar::UpdateHPNoLerp(float hp, float hpMax, const std::string& preText) {
    Show(hp, hpMax, preText, true);
    for (UIImage* fill : {m_HPBar_Top, m_HPBar_Delay, m_HPBar_HealMax}) fill->SetFillAmount(m_TargetPercent);
}

void HPBar::SetHPEmpty() {
    // A maximum of 1 avoids dividing zero by zero. The text is cleared afterwards, because Show
    // writes a 0.
    UpdateHPNoLerp(0, 1, "");
    m_HPText->SetText(std::string());
}

void HPBar::HideAfterDelay(float seconds) {
    After(seconds, [this] { GetNode().SetActive(false); });
}

void HPBar::FixedUpdate() {
    m_CountdownTimer += Time::kFixedDelta;
    if (m_CountdownTimer < m_CountdownDelayTime) return;
    const float step = Time::kFixedDelta * m_LerpSpeed;
    if (m_IsDamage) {
        m_HPBar_Delay->SetFillAmount(std::max(m_HPBar_Delay->FillAmount() - step, m_TargetPercent));
    } else {
        m_HPBar_Top->SetFillAmount(std::min(m_HPBar_Top->FillAmount() + step, m_TargetPercent));
    }
}

void MPBar::Build() {
    auto row = AsRow(GetNode(), {.gap = 12});
    for (std::size_t i = 0; i < m_MPList.size(); ++i) {
        auto pip = Shape(row, Palette::Neutral, kRound).Size(36);
        m_MPList[i] = pip;
        m_HighlightMPList[i] = Backdrop(pip, Palette::Coins, kRound);
    }
    HighlightMP(0, 0);
}

void MPBar::UpdateMP(int mp) {
    for (int i = 0; i < std::ssize(m_MPList); ++i) m_MPList[i]->SetEnabled(i < mp);
}

void MPBar::HighlightMP(int mp, int mpCost) {
    for (int i = 0; i < std::ssize(m_HighlightMPList); ++i) {
        // With 5 points and a cost of 2, the pips at index 3 and 4 light up. None do if the cost
        // is zero or more than the points.
        m_HighlightMPList[i]->SetEnabled(mp >= mpCost && i < mp && i >= mp - mpCost);
    }
}

}  // namespace mg
