#pragma once

// A cost's coins, fame and gems side by side. What is free is left out, and what the player lacks is red.

#include "core/ui/kit/Figures.h"
#include "screens/upgrade/UpgradeCost.h"

namespace mg {

class CostRow final : public Component {
public:
    explicit CostRow(kit::Surface surface, kit::TextStyle style = kit::TextStyle::Heading)
        : m_Surface(surface), m_Style(style) {}

    void Show(const UpgradeCost& cost);

private:
    void Build() override;
    // The till rings on while a price is on show.
    void Update() override { MarkShortages(); }
    void MarkShortages();

    kit::Surface m_Surface;
    kit::TextStyle m_Style;
    UpgradeCost m_Cost;
    kit::PriceTag* m_Money = nullptr;
    kit::PriceTag* m_Fame = nullptr;
    kit::PriceTag* m_Gems = nullptr;
};

}  // namespace mg
