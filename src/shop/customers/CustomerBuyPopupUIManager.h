/*
 * Gives the shop one shared entry point for sale bubbles, with one method for goods and one for
 * cards. Both draw on the same pool, which exists only once Build has run.
 */
#pragma once

// Shows each sale above the customer who made it.

#include "core/events/CSingleton.h"
#include "shop/customers/CustomerBuyPopupUI.h"

namespace mg {

class CustomerBuyPopupUIManager : public CSingleton<CustomerBuyPopupUIManager> {
public:
    void ShowUI(Node& caller, Vec3 offsetPos, EItemType itemType, int amount, BigNumberValue totalEarning);
    void ShowBoughtCardUI(Node& caller, Vec3 offsetPos, const std::optional<CardData>& cardData,
                          BigNumberValue totalEarning);
    void HideAllUI() { m_Popups->HideAllUI(); }

private:
    void Build() override;

    FloatingPopups* m_Popups = nullptr;
};

}  // namespace mg
