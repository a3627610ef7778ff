/*
 * Draws one slot as stacked layers and switches them on or off to match the slot's saved data.
 * UpdateSaleCardUI is the single place that reads the data, so it has to run again after a change
 * of card, price or unlocked slots. Presses go to the screen together with the lock state found by
 * the last update.
 */
#include "cards/sale/SalesCardUI.h"

#include "cards/face/CardUI.h"
#include "cards/sale/DisplayCaseWorldCardUI.h"
#include "cards/sale/SaleCardDisplayScreen.h"
#include "core/player/CPlayerData.h"
#include "core/ui/kit/Kit.h"

namespace mg {

void SalesCardUI::Build() {
    using namespace kit;
    auto tile = Box(UIRect::Of(GetNode())).Size(147, 180);
    Backdrop(tile, Color::Hex(0x5E1830), 18);
    Icon(tile, "icons/plus", 60).Tint(kWhite.WithAlpha(0.8f));
    auto lock = Shape(tile, Color::Hex(0x6E3246), 18).At(Anchor::Fill);
    Icon(lock, "icons/lock", 60).Tint(kWhite.WithAlpha(0.45f));
    m_LockedUI = lock;

    auto selection = Shape(tile, kClear).At(Anchor::Fill, -6).Hidden();
    selection->m_Shape = UIShape{.radius = 24, .borderWidth = 8, .borderColor = Palette::Coins};
    m_SelectedUI = selection;
    m_CardUI = Make<CardUI>(tile, "Card", 114.f).Hidden();

    auto tag = Stack(tile).At(Anchor::BottomEdge, {0, -3}).Height(42).Hidden();
    Backdrop(tag, Palette::Panel, 14);
    m_PriceUIGrp = tag;
    m_PriceText = Label(tag).FontSize(32).OneLine().At(Anchor::Fill, {6, 0});
    // Two lines, so it stands taller than the price that it replaces.
    auto unpriced = Stack(tag).At(Anchor::BottomEdge).Height(78);
    Backdrop(unpriced, Palette::Panel, 14);
    Label(unpriced, "Not For Sale"_t, TextStyle::Small).Tint(Palette::Danger).At(Anchor::Fill, {4, 0});
    m_NotForSaleText = unpriced;
    Pressable(tile, [this] { OnPressSalesCardUI(); });
}

void SalesCardUI::UpdateSaleCardUI() {
    // Indices count from 0: with 6 slots unlocked, tiles 0 to 5 are open and tile 6 is the first
    // locked one.
    m_IsLocked = m_Index >= SaleCardDisplayScreen::UnlockedSlotCount();
    m_LockedUI->SetActive(m_IsLocked);

    const SaleCardData& slot = CPlayerData::m_SaleCardDataList.at(m_Index);
    // Done before the early return below, so that emptying a slot also clears the card standing in
    // the shop.
    m_SaleCardDisplayScreen.WorldCards().UpdateCardData(m_Index, slot.HasCard() ? slot.cardData : std::nullopt);
    m_CardUI->GetNode().SetActive(slot.HasCard());
    m_PriceUIGrp->SetActive(slot.HasCard());
    // The card is dereferenced from here on, so an empty slot must leave first. Old texts may stay
    // behind, but their nodes are hidden.
    if (!slot.HasCard()) return;

    m_CardUI->SetCardUI(*slot.cardData);
    // A price of 0 means that the card is on display without being for sale.
    const bool isForSale = slot.priceAmount > 0;
    m_PriceText->SetText(sale::PriceText(slot.GetPrice()));
    m_PriceText->GetNode().SetActive(isForSale);
    m_NotForSaleText->SetActive(!isForSale);
}

// The lock flag starts as true, so a press before the first update is reported as locked.
void SalesCardUI::OnPressSalesCardUI() { m_SaleCardDisplayScreen.OnPressSelectDisplay(m_Index, m_IsLocked); }

}  // namespace mg
