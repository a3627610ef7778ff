/*
 * Lays out one offer's tile from top to bottom: the picture with its amount or name, then the buy
 * button and the lock notice. Nodes that change later are kept in members, which Init and
 * ShowArrowIndicator need, so Build has to run before either.
 */
#include "core/content/InventoryBase.h"
#include "core/player/GameInstance.h"
#include "core/ui/IndicatorManager.h"
#include "core/ui/kit/Kit.h"
#include "screens/offers/IAPShopUI.h"

namespace mg {

using namespace kit;

void IAPShopUI::Build() {
    auto tile = Card(AsColumn(GetNode(), {.gap = 12, .padding = {18, 18, 18, 24}}));
    m_Offer.IsPack() ? BuildPack(tile) : BuildCoins(tile);

    auto buy = Button(tile, ButtonStyle::Confirm, [this] { OnPressButton(); });
    // The same height as the lock notice below. Init shows one of the two, so the tile keeps its
    // size when a pack is unlocked.
    m_BuyButton = buy.Named("Buy").Height(120);
    m_GemCostText = Price(buy, Currency::Gems, Surface::Button);

    m_LockedGrp = Inset(Row(tile, {.gap = 12, .padding = {18, 6}})).Named("Locked").Height(120).Hidden();
    Icon(m_LockedGrp, "icons/lock", 72);
    Label(m_LockedGrp, "Research this pack first"_t, TextStyle::Small).Grow();

    // On the whole tile, so that it may point at the picture rather than hide the amount or the price.
    auto arrow = Make<ArrowIndicatorUI>(tile, "HintArrow").Hidden();
    // Moved and halved in scale after creation, then kept hidden until the page highlights this
    // offer.
    arrow->SetPosY(120);
    arrow->SetScale(0.5f);
    m_ArrowIndicator = arrow;
}

void IAPShopUI::BuildCoins(Box tile) {
    // The picture is found by the enum's name, so each coin offer needs a sprite of that name
    // under "offers/".
    Icon(Spotlight(Row(tile), 240), "offers/" + EnumName(m_Offer.shopItem), 216);
    Label(tile, TextStyle::Heading).OneLine()->SetText("+$" + GameInstance::GetBigNumberValueString(m_Offer.coins));
}

void IAPShopUI::BuildPack(Box tile) {
    auto spot = Spotlight(Row(tile), 300, Palette::Gems);
    Icon(spot, 288).Tilted(-6)->m_Sprite = InventoryBase::GetCollectedPackSprite(m_Offer.packType).fullSprite;
    Icon(spot, "icons/sparkle", 72).Tint(Palette::Coins).At(Anchor::TopRight, 12).GetNode().Add<Pulse>(0.2f);
    Badge(spot, Palette::Fame, "FOIL"_t).holder.At(Anchor::BottomLeft, {-12, 24}).Tilted(8);
    // The name shown is that of the single pack, not the box, though IsUnlocked accepts either.
    const EItemType item = InventoryBase::CollectionPackTypeToItemTypePack(m_Offer.packType, false);
    Label(tile, InventoryBase::GetItemData(item).name).OneLine();
}

}  // namespace mg
