/*
 * Builds the widgets of the instant-finish pop-up and keeps pointers to the parts that change
 * later: the busy-builders notice, the three buttons, the gem price and the item count. Each
 * button calls its own handler of the screen.
 */
#include "core/ui/kit/Kit.h"
#include "screens/upgrade/InstantGemUpgradeScreen.h"

namespace mg {

void InstantGemUpgradeScreen::Build() {
    using namespace kit;
    constexpr int kOverUpgradeScreens = 5;
    const Frame popup = BuildSubject(0, kOverUpgradeScreens);

    auto busy = Inset(Row(popup.body, {.gap = 24, .padding = 24}));
    // The row is added after the content that BuildSubject made, so index 0 is needed to bring the
    // notice to the top of the body.
    busy.GetNode().SetSiblingIndex(0);
    Icon(busy, "icons/builder", 108);
    Label(busy, "All builders are busy. Finish this job to free one."_t).Grow().AlignLeft();
    m_NotAvailableToolBoxText = busy;

    auto buttons = Row(popup.body, {.gap = 24});
    auto builder = Button(buttons, "Get Builder"_t, ButtonStyle::Neutral, [this] { OnPressGetToolbox(); });
    m_GetBuilderBtn = builder.Named("GetBuilder").MinSize(372, 144);

    auto gems = Button(buttons, "Finish"_t, ButtonStyle::Confirm, [this] { OnPressConfirmUpgrade(); });
    m_GemUpgradeBtn = gems.Named("Confirm").MinSize(444, 144);
    m_GemCostText = Price(gems, Currency::Gems, Surface::Button);

    auto item = Button(buttons, "Finish"_t, ButtonStyle::Brand, [this] { OnPressConfirmUpgradeWithMagicItem(); });
    m_MagicItemUpgradeBtn = item.Named("UseMagicItem").MinSize(444, 144);
    Icon(item, "icons/bolt", 60);
    m_MagicItemCountText = Label(item, TextStyle::Heading).Outlined().OneLine();
}

}  // namespace mg
