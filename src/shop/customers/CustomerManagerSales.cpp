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

const CustomerProfile& DrawProfileRow() {
    constexpr int kStepsPerPercent = 100;
    const std::vector<CustomerProfile>& rows = GameContent::Get().stock.m_CustomerDataList;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (Random::Range(0, 100 * kStepsPerPercent) <= RoundToInt(row->appearRate * kStepsPerPercent)) return *row;
    }
    return rows.front();
}

}  // namespace

CustomerProfile CustomerManager::GenerateRandomCustomerProfile() {
    CustomerProfile profile = DrawProfileRow();
    profile.maxMoney.RandomRange(profile.maxMoneyRangeMin, profile.maxMoneyRangeMax);
    profile.maxMoney.AddValue(BigNumberValue::FromFloat(
        PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::IncreaseCustomerSpendLimit)));
    if (!CPlayerData::m_HasFinishedTutorial) profile.maxMoney.AddValue(kTutorialAllowance);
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
