/*
 * Builds the shelf screen from the shared panels, with its own captions and slot type, and adds
 * the out-of-stock prompt, which starts hidden.
 */
#include "core/ui/kit/Kit.h"
#include "screens/stock/RefillItemButtonBase.h"
#include "screens/stock/ShelfScreen.h"

namespace mg {

using namespace kit;

void ShelfScreen::Build() {
    BuildPanels({.emptyHint = "This shelf is empty. Tap or hold an item below to fill it."_t,
                 .totalCaption = "Worth"_t,
                 .sourceTitle = "Storage"_t,
                 .autoCaption = "Auto Refill"_t},
                [](Parent grid, bool isAdd) { return &*Make<ShelfRefillItemButton>(grid, "Slot", isAdd); });
    BuildNotEnoughStockScreen();
}

void ShelfScreen::BuildNotEnoughStockScreen() {
    // Closing the prompt by hand plays the sound, unlike OnCloseScreen, which passes false.
    auto popup = Popup(m_ScreenGroup, "Out of Stock"_t, [this] { OnPressCloseNotEnoughStockScreen(true); });
    m_NotEnoughStockScreen = popup.root.Named("NotEnoughStock").Hidden();
    // Picture and name stay unset here. ShowNotEnoughStockScreen fills in both before it shows the
    // prompt.
    m_NotEnoughItemImage = Icon(Spotlight(popup.body, 372), 288).At(Anchor::Center);
    m_NotEnoughItemText = Label(popup.body, TextStyle::Heading);
    Label(popup.body, "There is none left in storage. Send a vehicle to fetch more."_t, TextStyle::Quiet);
    auto restock = Button(Row(popup.body), "Restock"_t, ButtonStyle::Confirm, [this] { OnPressGoRestockScreen(); });
    Icon(restock.Named("GoRestock"), "icons/truck", 84).GetNode().SetSiblingIndex(2);
}

}  // namespace mg
