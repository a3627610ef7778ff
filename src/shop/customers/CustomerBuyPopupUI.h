#pragma once

// The bubble over a customer who has just bought something: the goods or the card, and what the shop earned.

#include <optional>

#include "core/content/CardData.h"
#include "core/content/ShopEnums.h"
#include "core/money/BigNumberValue.h"
#include "shop/customers/FloatingPopups.h"

namespace mg {

class Animation;
class UIImage;
class UIText;

class CustomerBuyPopupUI : public FloatingPopup {
public:
    void ShowPurchasedAmountUI(EItemType itemType, int amount, BigNumberValue totalEarning);
    // Without a card, only the earning shows.
    void ShowPurchasedCardUI(const std::optional<CardData>& cardData, BigNumberValue totalEarning);

private:
    void Build() override;
    void ShowEarning(BigNumberValue totalEarning);

    Node* m_PurchasedItemUIGrp = nullptr;
    UIImage* m_PurchasedItemImage = nullptr;
    UIText* m_PurchasedItemAmount = nullptr;
    UIText* m_PurchasedMoneyCostAmount = nullptr;
    Animation* m_PurchasedAnim = nullptr;
    Node* m_CardUIDisplay = nullptr;
};

}  // namespace mg
