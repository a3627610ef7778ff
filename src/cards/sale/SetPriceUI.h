/*
 * Holds no price of its own: it knows which wheel it is, shows that part of a given price and
 * passes presses to the screen.
 */
#pragma once

// One wheel of the price editor.

#include "cards/sale/PriceWheels.h"
#include "engine/scene/Component.h"

namespace mg {

class SaleCardDisplayScreen;
class UIText;

class SetPriceUI final : public Component {
public:
    SetPriceUI(SaleCardDisplayScreen& screen, sale::Wheel wheel) : m_SaleCardDisplayScreen(screen), m_Index(wheel) {}

    void SetPriceText(BigNumberValue price);
    void OnPressUp();
    void OnPressDown();

private:
    void Build() override;

    SaleCardDisplayScreen& m_SaleCardDisplayScreen;
    // Fixed at construction; it selects both the text shown and the wheel reported on a press.
    sale::Wheel m_Index;
    UIText* m_Text = nullptr;
};

}  // namespace mg
