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

// Added to the drawn budget for as long as the tutorial is unfinished.
constexpr BigNumberValue kTutorialAllowance{ENumberNotation::K, 100};
constexpr int kGlobalPointsPerCard = 100;

}  // namespace

CustomerDraw::CustomerDraw()
    : m_Rows(&GameContent::Get().stock.m_CustomerDataList),
      m_SpendBonus(BigNumberValue::FromFloat(
          PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::IncreaseCustomerSpendLimit))),
      m_HasAllowance(!CPlayerData::m_HasFinishedTutorial) {
    for (const CustomerProfile& row : *m_Rows) {
        // Turns percent into hundredths of a percent, so a rate of 12.5 becomes 1250 of 10,000.
        m_Chances.emplace_back(RoundToInt(row.appearRate * kStepsPerPercent));
        Budget& budget = m_Budgets.emplace_back(row.maxMoneyRangeMin, row.maxMoneyRangeMax);
        money::Align(budget.low, budget.high);
    }
}

// A row's rate is its chance once the rows after it have failed, not its share of all customers.
// With rates of 50, 30 and 20, the last row gets about 20 percent, the middle one 30 percent of
// the other 80, which is 24, and the first the remaining 56. The list needs at least one row.
const CustomerProfile& CustomerDraw::Next(BigNumberValue& maxMoney) const {
    // Rows are tried from the last to the first, and the first takes what is left.
    const Chance* const first = m_Chances.data();
    const Chance* chance = first + m_Chances.size();
    // Steps back before it draws, so it stops on the row that succeeded, or on the first row even
    // if its own draw failed.
    while (chance != first && !Random::Draw(*--chance)) {
    }
    const std::size_t chosen = chance - first;
    maxMoney.RandomRange(m_Budgets[chosen].low, m_Budgets[chosen].high);
    maxMoney.AddValue(m_SpendBonus);
    if (m_HasAllowance) maxMoney.AddValue(kTutorialAllowance);
    return (*m_Rows)[chosen];
}

CustomerProfile CustomerManager::GenerateRandomCustomerProfile() {
    BigNumberValue maxMoney;
    // Copies the row, so that the budget written below does not touch the shared content.
    CustomerProfile profile = CustomerDraw().Next(maxMoney);
    profile.maxMoney = maxMoney;
    return profile;
}

// Leaves the budget alone, as ThinkAtShelf has already taken the cost from it. The sale comes
// first because the pop-up shows the earning it returns.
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
    // The slot above is a reference into the live list and not a copy, so it must not be read for
    // this card after the call.
    Port<CardDisplayCase>::Get().OnCardSold(cardDisplayIndex, 1);
    m_SaleChime.Play();
}

}  // namespace mg
