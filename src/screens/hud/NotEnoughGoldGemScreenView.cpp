/*
 * Builds a hidden pop-up for each currency from a table of colours and texts, and stores its root
 * in m_ScreenList for ShowPanel to switch.
 */
#include "core/ui/kit/Kit.h"
#include "screens/hud/NotEnoughGoldGemScreen.h"

namespace mg {

void NotEnoughGoldGemScreen::Build() {
    using namespace kit;
    // The rows must stay in the order of ECurrencyType, because ShowPanel picks a panel by its
    // index.
    const struct {
        ECurrencyType type;
        Color color;
        Term title, advice, button;
    } panels[] = {
        {ECurrencyType::Gold, Palette::Coins, "Not enough coins"_t,
         "Keep your shelves stocked to earn more, or trade gems for coins."_t, "Get coins"_t},
        {ECurrencyType::Gem, Palette::Gems, "Not enough gems"_t,
         "Finish quests and claim your daily reward to earn more gems."_t, "OK"_t},
        {ECurrencyType::FamePoint, Palette::Fame, "Not enough fame"_t,
         "Open card packs to make your shop more famous."_t, "Get packs"_t},
    };

    auto layer = Layer(GetNode(), UILayer::Notice, 1);
    for (const auto& [type, color, title, advice, button] : panels) {
        auto popup = Popup(layer, title, [this] { OnPressCloseScreen(); });
        m_ScreenList.push_back(popup.root.Hidden());
        Icon(Spotlight(Row(popup.body), 420, color), CurrencySprite(static_cast<Currency>(type)), 240);
        Label(Inset(Column(popup.body, {.padding = 36})), advice);
        // Captures a copy of the type, since the table is gone by the time the button is pressed.
        Button(Row(popup.body), button, ButtonStyle::Confirm, [this, type = type] { OnPressGoShop(type); })
            .MinSize(420, 132)
            .Named("GoShop");
    }
}

}  // namespace mg
