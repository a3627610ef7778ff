// Budgets, and the booking of what customers buy with them.

#include "core/content/GameContent.h"
#include "core/player/CPlayerData.h"
#include "engine/base/Random.h"
#include "shop/ShopGameMode.h"
#include "shop/customers/Customer.h"
#include "shop/customers/CustomerBuyPopupUIManager.h"
#include "shop/customers/CustomerManager.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/ports/CardDisplayCase.h"

namespace mg {
namespace {

constexpr BigNumberValue kTutorialAllowance{ENumberNotation::K, 100};
constexpr int kGlobalPointsPerCard = 100;
constexpr int kStepsPerPercent = 100;

}  // namespace

CustomerDraw::CustomerDraw()
    : m_Rows(&GameContent::Get().stock.m_CustomerDataList),
      m_SpendBonus(BigNumberValue::FromFloat(
          PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::IncreaseCustomerSpendLimit))),
      m_HasAllowance(!CPlayerData::m_HasFinishedTutorial) {
    for (const CustomerProfile& row : *m_Rows) m_Chances.push_back(RoundToInt(row.appearRate * kStepsPerPercent));
}

const CustomerProfile& CustomerDraw::Next(BigNumberValue& maxMoney) const {
    // Rows are tried from the last to the first, and the first takes what is left.
    const CustomerProfile* row = &m_Rows->front();
    for (std::size_t i = m_Rows->size(); i-- > 0;) {
        if (Random::Range(0, 100 * kStepsPerPercent) <= m_Chances[i]) {
            row = &(*m_Rows)[i];
            break;
        }
    }
    maxMoney.RandomRange(row->maxMoneyRangeMin, row->maxMoneyRangeMax);
    maxMoney.AddValue(m_SpendBonus);
    if (m_HasAllowance) maxMoney.AddValue(kTutorialAllowance);
    return *row;
}

CustomerProfile CustomerManager::GenerateRandomCustomerProfile() {
    BigNumberValue maxMoney;
    CustomerProfile profile = CustomerDraw().Next(maxMoney);
    profile.maxMoney = maxMoney;
    return profile;
}

void CustomerManager::CustomerBuy(Customer& customer, int shelfArrayIndex, EItemType itemType, int amount) {
    const BigNumberValue earning = ShopGameMode::ItemSold(shelfArrayIndex, itemType, amount);
    CustomerBuyPopupUIManager::Instance()->ShowUI(customer.GetNode(), Vec3(0), itemType, amount, earning);
    m_SaleChime.Play();
}

void CustomerManager::CustomerBuyCard(Customer& customer, int cardDisplayIndex) {
    CPlayerData::AddGlobalPointCache(kGlobalPointsPerCard);
    // The pop-up shows the price on the case, not the coins it earns, and goes first because the sale empties the slot.
    const SaleCardData& slot = CPlayerData::m_SaleCardDataList.at(cardDisplayIndex);
    CustomerBuyPopupUIManager::Instance()->ShowBoughtCardUI(customer.GetNode(), Vec3(0), slot.cardData,
                                                            slot.GetPrice());
    Port<CardDisplayCase>::Get().OnCardSold(cardDisplayIndex, 1);
    m_SaleChime.Play();
}

}  // namespace mg
