/*
 * Fills a bubble with either goods or a card, adds the earning and restarts the clip. Both forms
 * share one reused bubble, so each method sets the visibility of both groups; otherwise the last
 * sale's contents could remain.
 */
#include "shop/customers/CustomerBuyPopupUI.h"

#include "core/content/InventoryBase.h"
#include "core/player/GameInstance.h"
#include "engine/anim/Animation.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shop/customers/ports/SoldCardFace.h"

namespace mg {

void CustomerBuyPopupUI::ShowPurchasedAmountUI(EItemType itemType, int amount, BigNumberValue totalEarning) {
    m_CardUIDisplay->SetActive(false);
    m_PurchasedItemUIGrp->SetActive(true);
    m_PurchasedItemImage->m_Sprite = InventoryBase::GetItemIconSprite(itemType);
    m_PurchasedItemAmount->SetText(fmt::format("-{}", amount));
    ShowEarning(totalEarning);
}

void CustomerBuyPopupUI::ShowPurchasedCardUI(const std::optional<CardData>& cardData, BigNumberValue totalEarning) {
    // A card of type None counts as no card. The optional is tested first, as it must not be read
    // when empty.
    const bool hasCard = cardData && cardData->monsterType != EMonsterType::None;
    m_PurchasedItemUIGrp->SetActive(false);
    m_CardUIDisplay->SetActive(hasCard);
    if (hasCard) Port<SoldCardFace>::Get().ShowCard(*m_CardUIDisplay, *cardData);
    ShowEarning(totalEarning);
}

void CustomerBuyPopupUI::ShowEarning(BigNumberValue totalEarning) {
    m_PurchasedMoneyCostAmount->SetText("+$" + GameInstance::GetBigNumberValueString(totalEarning));
    m_PurchasedAnim->Replay();
}

}  // namespace mg
