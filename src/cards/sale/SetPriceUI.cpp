/*
 * Stacks an up button, a text and a down button, and reports presses to the screen as steps of 1
 * or -1. A press does not touch the text; it changes when SetPriceText is called.
 */
#include "cards/sale/SetPriceUI.h"

#include "cards/sale/SaleCardDisplayScreen.h"
#include "core/ui/kit/Kit.h"

namespace mg {

void SetPriceUI::Build() {
    using namespace kit;
    auto wheel = AsColumn(GetNode(), {.gap = 12});
    IconButton(
        wheel, "icons/up", ButtonStyle::Neutral, [this] { OnPressUp(); }, 132)
        .Named("Up");
    m_Text = Label(Card(Stack(wheel)).Height(132)).FontSize(88);
    IconButton(
        wheel, "icons/down", ButtonStyle::Neutral, [this] { OnPressDown(); }, 132)
        .Named("Down");
}

// Takes the whole price; WheelText picks this wheel's part.
void SetPriceUI::SetPriceText(BigNumberValue price) { m_Text->SetText(sale::WheelText(price, m_Index)); }

void SetPriceUI::OnPressUp() { m_SaleCardDisplayScreen.OnPressWheel(m_Index, 1); }

void SetPriceUI::OnPressDown() { m_SaleCardDisplayScreen.OnPressWheel(m_Index, -1); }

}  // namespace mg
