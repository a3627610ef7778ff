/*
 * Builds the research page and the small panel on the shop's research button. The page stacks two
 * panels in one slot above the list of cards, one for a running research and one for none. Build
 * stores the nodes and texts whose content changes in member fields, and the logic of the screen
 * fills and toggles them later, so it has to run before anything that shows a research.
 */
#include "core/ui/kit/Kit.h"
#include "core/ui/kit/ScrollList.h"
#include "screens/research/ItemUnlockSliderScreen.h"
#include "screens/research/ItemUnlockUI.h"

namespace mg {

using namespace kit;

void ItemUnlockSliderScreen::Build() {
    // In front of the stocking screens, whose locked slots open it.
    auto sheet = Sheet(Layer(GetNode(), UILayer::Screen, 1), "Research"_t, [this] { CloseScreen(); });
    m_ScreenGroup = sheet.root;

    // Both panels fill this one slot, so only one should be active at a time. The research panel
    // starts hidden and the idle one visible.
    auto slot = Inset(Stack(sheet.body)).Height(276);
    BuildResearchPanel(slot);
    BuildIdlePanel(slot);
    // The row count follows the item enum, so a new value before Max makes room for its card
    // without a change here.
    const ListOptions cards{.rows = Ordinal(EItemType::Max), .columns = 2, .padding = {0, 24, 0, 12}};
    m_VerticalLayoutGrp2 = ScrollList<ItemUnlockUI>(sheet.body, *this, cards).columns[1];

    BuildMiniPanel();
}

void ItemUnlockSliderScreen::BuildResearchPanel(Parent slot) {
    auto panel = Row(slot, {.gap = 18, .padding = 18}).At(Anchor::Fill).Named("ResearchPanel").Hidden();
    m_UnlockingGrp = panel;
    m_UpgradeItemImage = Icon(Spotlight(panel, 216), 180);

    auto facts = Column(panel, {.gap = 6}).Grow();
    auto caption = Row(facts, {.gap = 12, .justify = Align::Start});
    m_UpgradingCaptionText = Label(caption, TextStyle::Small).OneLine();
    m_UpgradingLevelText = Badge(caption, Palette::Brand).text;
    m_UpgradingNameText = Label(facts, TextStyle::Heading).OneLine().AlignLeft().Height(60);
    auto price = Row(facts, {.gap = 6, .justify = Align::Start});
    Icon(price, "icons/price", 48);
    m_UpgradingPriceIncreaseText = Label(price).Tint(Palette::Confirm).OneLine();
    m_UpgradeBar = ProgressBar(facts, Palette::Neutral, 54);

    // The press handler checks for itself that a research is running and that there are enough
    // gems, so the button needs no state of its own.
    auto finish = Button(panel, ButtonStyle::Brand, [this] { OnPressUseGemInstantFinish(); }).Named("GemFinish");
    auto offer = Column(finish.Size(240, 168));
    Label(offer, "Finish Now"_t).Outlined().OneLine();
    // Kept in a field because the price depends on the time left and is refreshed as
    // AddUpgradeTimer counts on.
    m_InstantUpgradeGemAmount = Price(offer, Currency::Gems, Surface::Button);
}

void ItemUnlockSliderScreen::BuildIdlePanel(Parent slot) {
    auto panel = Row(slot, {.gap = 36, .padding = 36}).At(Anchor::Fill);
    m_NotUnlockingGrp = panel;
    Icon(panel, "icons/research", 180);
    auto words = Column(panel, {.gap = 6}).Grow();
    Label(words, "Pick an item to research"_t, TextStyle::Heading).AlignLeft();
    Label(words, "Unlock new goods, or raise the price of those you sell."_t, TextStyle::Quiet).AlignLeft();
}

void ItemUnlockSliderScreen::BuildMiniPanel() {
    m_NotificationImage = NotificationDot(m_ResearchButton).Hidden();

    // A child of the shop's button and not of the sheet, so progress can be seen while the list is
    // closed.
    auto bubble = Column(m_ResearchButton, {.padding = 9, .align = Align::Center});
    m_MiniUnlockingGrp = bubble.Named("MiniResearch").Size(192, 168).At(Anchor::Top, {0, -180, 0, 0}).Hidden();
    Backdrop(bubble, Palette::Smoke);
    bubble.GetNode().Add<PopIn>();
    m_UpgradeItemImageMini = Icon(bubble, 102);
    m_UpgradeBarMini = ProgressBar(bubble, Palette::Neutral).Width(174);
}

}  // namespace mg
