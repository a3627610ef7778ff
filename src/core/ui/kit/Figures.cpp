/*
 * Builds prices and progress bars. A price picks its colours from the surface it lies on and
 * whether it is affordable, and can change its amount, currency or colour later without being
 * rebuilt. A bar stores its value at once, while its fill follows frame by frame.
 */
#include "core/ui/kit/Figures.h"

#include "core/ui/kit/Containers.h"
#include "core/ui/kit/Labels.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"

namespace mg::kit {
namespace {

constexpr float kIconToText = 1.3f;
constexpr float kBarEaseSpeed = 12;

}  // namespace

std::string_view CurrencySprite(Currency currency) {
    // The order must follow the Currency enum, whose value is the index.
    constexpr std::string_view kSprites[] = {"icons/coin", "icons/gem", "icons/fame"};
    return kSprites[static_cast<int>(currency)];
}

void PriceTag::Build() {
    auto row = AsRow(GetNode(), {.gap = 8});
    // Made first to stand left of the text, with no size until the text's font size is known: a
    // size of 40 gives an icon of 52.
    m_Icon = Icon(row, CurrencySprite(m_Currency), 0);
    m_Text = Label(row, m_Style).OneLine();
    m_Icon->GetRect().SetSize(Vec2(m_Text->Format().size * kIconToText));
    SetAffordable(true);
}

void PriceTag::Set(std::string amount, bool affordable) {
    m_Text->SetText(std::move(amount));
    SetAffordable(affordable);
}

void PriceTag::SetAffordable(bool affordable) {
    if (m_Surface == Surface::Panel) {
        m_Text->m_Color = affordable ? Palette::Text : Palette::Danger;
    } else {
        // On a button the outline changes too, so that red text gets a white edge to stand out
        // from the button's colour.
        Outline(*m_Text, affordable ? kWhite : Palette::Danger, affordable ? Palette::Text : kWhite);
    }
}

void PriceTag::SetCurrency(Currency currency) {
    m_Currency = currency;
    m_Icon->m_Sprite = Sprites::Get(CurrencySprite(currency));
}

Widget<PriceTag> Price(Parent parent, Currency currency, Surface surface, TextStyle style) {
    return Make<PriceTag>(parent, "Price", currency, surface, style);
}

void Bar::Build() {
    m_Track = Backdrop(GetNode(), Color::Hex(0x4A4468), kRound);
    m_Fill = Shape(GetNode(), m_Color.Mixed(kWhite, 0.2f), kRound).At(Anchor::Fill, 5);
    m_Fill->m_Shape->bottomTint = Color{0.85f, 0.85f, 0.85f};
    m_Text = Label(GetNode(), TextStyle::Small).Outlined().OneLine().At(Anchor::Fill, {12, 0});
    Snap();
}

void Bar::Update() {
    // The first update after being enabled jumps the whole way, so a value set while hidden is not
    // animated. After that, at 60 frames a second, each step covers 0.2 of what remains: 0, 0.2,
    // 0.36 on the way to 1.
    const float step = std::exchange(m_JustShown, false) ? 1 : Time::Delta() * kBarEaseSpeed;
    m_Fill->SetFillAmount(Lerp(m_Fill->FillAmount(), m_Value, step));
}

Widget<Bar> ProgressBar(Parent parent, Color color, float height) {
    return Make<Bar>(parent, "Bar", color).Height(height).MinSize(kMinPressable, 0);
}

}  // namespace mg::kit
