#pragma once

// The kit's prices and progress bars.

#include "core/ui/kit/Widget.h"

namespace mg::kit {

std::string_view CurrencySprite(Currency currency);

// What a figure lies on, which decides how it is coloured.
enum class Surface { Panel, Button };

// An icon and a number, red when the player is short.
class PriceTag final : public Component {
public:
    PriceTag(Currency currency, Surface surface, TextStyle style)
        : m_Currency(currency), m_Surface(surface), m_Style(style) {}

    void Set(std::string amount, bool affordable = true);
    void SetAffordable(bool affordable);
    void SetCurrency(Currency currency);

    UIImage* m_Icon = nullptr;
    UIText* m_Text = nullptr;

private:
    void Build() override;

    Currency m_Currency;
    Surface m_Surface;
    TextStyle m_Style;
};

Widget<PriceTag> Price(Parent parent, Currency currency, Surface surface = Surface::Panel,
                       TextStyle style = TextStyle::Heading);

// A capsule that fills from the left, with a text over it. It eases to its value while shown, and starts there.
class Bar final : public Component {
public:
    explicit Bar(Color color) : m_Color(color) {}

    // Limited to 0..1.
    void SetValue(float value) { m_Value = Clamp01(value); }
    float Value() const { return m_Value; }
    void Snap() { m_Fill->SetFillAmount(m_Value); }

    UIImage* m_Track = nullptr;
    UIImage* m_Fill = nullptr;
    UIText* m_Text = nullptr;

private:
    void Build() override;
    void OnEnable() override { m_JustShown = true; }
    void Update() override;
    UpdateOrder Order() const override { return UpdateOrder::Animation; }

    Color m_Color;
    float m_Value = 0;
    bool m_JustShown = true;
};

Widget<Bar> ProgressBar(Parent parent, Color color = Palette::Confirm, float height = 48);

}  // namespace mg::kit
