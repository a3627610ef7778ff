/*
 * Passes each sale to a bubble from a pool of 24 and fills it at once. When Show returns null,
 * that sale goes without a bubble.
 */
#include "shop/customers/CustomerBuyPopupUIManager.h"

namespace mg {
namespace {

constexpr int kPoolSize = 24;
constexpr float kOffsetY = 1;

}  // namespace

void CustomerBuyPopupUIManager::Build() {
    // Each pooled node gets the component type that both methods below request from Show.
    m_Popups = &GetNode().Add<FloatingPopups>(
        kPoolSize, kOffsetY, [](Node& node) { node.Add<CustomerBuyPopupUI>(); }, true);
}

void CustomerBuyPopupUIManager::ShowUI(Node& caller, Vec3 offsetPos, EItemType itemType, int amount,
                                       BigNumberValue totalEarning) {
    if (auto* popup = m_Popups->Show<CustomerBuyPopupUI>(caller, offsetPos)) {
        popup->ShowPurchasedAmountUI(itemType, amount, totalEarning);
    }
}

void CustomerBuyPopupUIManager::ShowBoughtCardUI(Node& caller, Vec3 offsetPos, const std::optional<CardData>& cardData,
                                                 BigNumberValue totalEarning) {
    if (auto* popup = m_Popups->Show<CustomerBuyPopupUI>(caller, offsetPos)) {
        popup->ShowPurchasedCardUI(cardData, totalEarning);
    }
}

}  // namespace mg
