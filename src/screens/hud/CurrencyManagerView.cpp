#include "core/ui/kit/Kit.h"
#include "engine/anim/Tween.h"
#include "screens/hud/AddMoneyListener.h"
#include "screens/hud/CanvasFadeListener.h"
#include "screens/hud/CurrencyManager.h"

namespace mg {
namespace {

using namespace kit;

struct Gauge {
    Box cell;
    Widget<UIImage> icon;
    Widget<UIText> text;
};

// A capsule with a picture on its left end. `share` is its part of the bar's width. A press on it stays off the floor
// beneath, also where it has no button.
Gauge AddGauge(Parent bar, std::string name, std::string_view sprite, Color rim, float share) {
    auto cell = Stack(bar).Grow(share).Height(kMinPressable).Named(std::move(name));
    auto capsule = Shape(cell, Palette::Text, kRound).At(Anchor::Fill, {24, 21, 0, 21}).BlocksPresses();
    capsule->m_Shape->borderWidth = 4;
    capsule->m_Shape->borderColor = rim;
    auto text = Label(cell).FontSize(40).Tint(kWhite).OneLine().At(Anchor::Fill, {96, 27, 18, 27}).Named("Amount");
    return {cell, Icon(cell, sprite, 96).At(Anchor::Left), text};
}

// The whole gauge takes the press; a small disc on its picture says what that does.
Box AddButton(Parent gauge, std::string name, std::string_view sprite, Color color, Action onClick) {
    auto button = Group(gauge).Named(std::move(name));
    auto disc = Shape(button, color, kRound).Size(48).At(Anchor::BottomLeft, {54, 0});
    disc->m_Shape->borderWidth = 4;
    Icon(disc, sprite, 30);
    Pressable(button, std::move(onClick));
    return button;
}

// For the buttons, which leave while a full screen is open.
Box Fading(const Gauge& gauge) {
    auto group = Group(gauge.cell);
    group.GetNode().Add<CanvasFadeListener>();
    return group;
}

}  // namespace

void CurrencyManager::Build() {
    auto area = SafeArea(Layer(GetNode(), UILayer::Currency));
    auto bar = Row(area, {.gap = 18, .padding = {18, 0}}).At(Anchor::TopEdge).Height(kTopBarHeight);
    m_Bar = bar;
    const auto bind = [](Counter& counter, const Gauge& gauge) {
        counter.icon = gauge.icon;
        counter.text = gauge.text;
        counter.scaler =
            &Tween::Scale(*counter.icon, 1, 1.2f, {.seconds = 0.08f, .loops = 2, .loopType = LoopType::Yoyo});
    };
    const auto press = [this](PlusButton index) { return [this, index] { OnPressPlusBtn(index); }; };

    const Gauge coins = AddGauge(bar, "Coins", CurrencySprite(Currency::Coins), Palette::Coins, 1.42f);
    bind(m_Coin, coins);
    AddButton(Fading(coins), "CoinPlusButton", "icons/plus", Palette::Confirm, press(PlusButton::Coins));
    Make<AddMoneyListener>(coins.cell, "AddMoney").At(Anchor::BottomEdge, {48, 0, 0, -48}).Height(60);

    bind(m_Gem, AddGauge(bar, "Gems", CurrencySprite(Currency::Gems), Palette::Gems, 1.05f));

    const Gauge fame = AddGauge(bar, "Fame", CurrencySprite(Currency::Fame), Palette::Fame, 1.12f);
    bind(m_Fame, fame);
    AddButton(Fading(fame), "FamePlusButton", "icons/plus", Palette::Confirm, press(PlusButton::Fame));

    const Gauge builders = AddGauge(bar, "Builders", "icons/builder", Color::Hex(0xC9B5F5), 0.95f);
    m_BuilderCountText = builders.text;
    auto buttons = Fading(builders);
    m_BuilderPlusBtn =
        AddButton(buttons, "BuilderPlusButton", "icons/plus", Palette::Confirm, press(PlusButton::Builder));
    m_BuilderInfoBtn =
        AddButton(buttons, "BuilderInfoButton", "icons/list", Palette::Neutral, press(PlusButton::Builder)).Hidden();
}

}  // namespace mg
