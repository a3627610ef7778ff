/*
 * Builds a pill with an icon and two labels. OnEnable needs those labels: it writes a fixed text
 * into one and hides the other.
 */
#include "screens/hud/EnergyBarUI.h"

#include "core/ui/kit/Kit.h"

namespace mg {

void EnergyBarUI::Build() {
    using namespace kit;
    auto row = Pill(AsRow(GetNode(), {.gap = 12, .padding = {12, 6, 24, 6}}));
    Icon(row, "icons/bolt", 72);
    m_AmountText = Label(row).Tint(kWhite).OneLine();
    m_TimerText = Label(row, TextStyle::Small).Tint(kWhite).OneLine();
}

void EnergyBarUI::OnEnable() {
    m_AmountText->SetText("Unlimited"_t);
    m_TimerText->GetNode().SetActive(false);
}

}  // namespace mg
