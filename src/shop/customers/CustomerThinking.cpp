// What a customer decides at a shelf or at the display case, and the face that it pulls.

#include <algorithm>

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/base/Random.h"
#include "shop/ShopGameMode.h"
#include "shop/customers/Customer.h"
#include "shop/customers/CustomerEmotePopupUIManager.h"
#include "shop/customers/CustomerManager.h"
#include "shop/customers/PurchaseRule.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

using enum EEmoteType;

constexpr int kRefusePercent = 25;
// The tutorial's customers are generous, and in its first step find goods where there are none.
constexpr int kTutorialBuyLimitBonus = 200;
constexpr int kTutorialPretendStock = 50;
constexpr int kChanceSteps = 10'000;
constexpr int kSilentPercent = 60, kSilentPercentAfterBuying = 40;
constexpr float kBuyEmoteDelay = 1.75f;

bool IsInTutorial() { return !CPlayerData::m_HasFinishedTutorial; }

// A removed object lingers until the end of the frame.
bool StillStands(const PlacedObjectDisplay& object) {
    // Compares addresses only and reads nothing from the object itself.
    const auto& placed = PlaceObjectManager::GetPlacedObjectList();
    return std::ranges::find(placed, &object) != placed.end();
}

int BuyLimitBonus() {
    return RoundToInt(PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::IncreaseCustomerBuyLimit)) +
           (IsInTutorial() ? kTutorialBuyLimitBonus : 0);
}

bool Tempts(const SaleCardData& slot) {
    // A price of zero means that the slot is not for sale.
    if (slot.GetPrice().IsEqualZero()) return false;
    const float chance = slot.GetCustomerBuyChance();
    // The draw can be 0, which a chance of 0 would match, hence the second test. A chance of 0.25
    // becomes 2500 and wins on draws from 0 to 2500.
    return RoundToInt(chance * kChanceSteps) >= Random::Range(0, kChanceSteps) && chance > 0;
}

}  // namespace

void Customer::ThinkIfWantBuyItem() {
    // Before a restart, player state may already describe another shop.
    if (GameInstance::m_IsGameRestarting || !m_CurrentOverlappedShelf || !StillStands(*m_CurrentOverlappedShelf))
        return;
    // While held, customers neither buy nor pull a face.
    if (m_Manager.AreHeld()) return;
    if (m_CurrentOverlappedShelf->m_ObjectIndex == EPlacedObjectIndex::SellCardDisplay) return ThinkBuyCard();
    ThinkAtShelf(m_CurrentOverlappedShelf->m_Index);
}

void Customer::ThinkAtShelf(int shelfIndex) {
    // A copy, so erasing lines from it below leaves the shelf's stock as it is.
    std::vector<ShelfStockItem> choices = InventoryBase::GetShelfItemList(shelfIndex);
    // Drawn on every visit but used only if the shelf has something to refuse.
    const bool refuses = Random::Range(0, 100) < kRefusePercent && !IsInTutorial();
    if (choices.empty()) return ShowEmptyShelfEmote();
    if (refuses) return ShowNoBuyEmote();

    // Drops what the customer could not pay for even once. If that leaves nothing, it walks on
    // without a face.
    std::erase_if(choices, [&](const ShelfStockItem& line) {
        return InventoryBase::GetItemPrice(line.itemType, shelfIndex).IsMoreThan(m_CustomerProfile.maxMoney);
    });
    if (choices.empty()) return;
    // Bound by value, so the pretended stock below changes only this copy.
    auto [itemType, stock] = choices[Random::Range(0, static_cast<int>(choices.size()))];
    if (stock == 0 && IsInTutorial() && CPlayerData::m_TutorialSubgroupIndex == 0) stock = kTutorialPretendStock;

    BigNumberValue cost = InventoryBase::GetItemPrice(itemType, shelfIndex);
    // Still the price of one piece here; it becomes the total only after the amount is known.
    const BigNumberValue wanted = DrawWantedAmount(m_CustomerProfile, cost, stock);
    if (wanted.IsLessThanOrEqualZero()) return;
    // The smaller of two draws wins: 7 wanted against a limit of 4 buys 4.
    const int amount = std::min(wanted.ToInt(), DrawItemLimit(m_CustomerProfile, itemType, BuyLimitBonus()).ToInt());
    if (amount < 1) return ShowNoMoneyBuyEmote();

    cost.MultiplyValue(static_cast<float>(amount));
    // The customer's own budget shrinks, so its next shelf is judged by what is left. At a price
    // of 3, those 4 pieces take 12 from it.
    m_CustomerProfile.maxMoney.ReduceValue(cost);
    m_Manager.CustomerBuy(*this, shelfIndex, itemType, amount);
    ShowBuyEmoteDelayed();
}

void Customer::ThinkBuyCard() {
    // Nobody buys while the player arranges the case.
    if (ShopGameMode::IsSellCardScreenOpen()) return;
    const std::vector<SaleCardData>& slots = CPlayerData::m_SaleCardDataList;
    std::optional<int> chosen;
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        // Every slot gets its draw and a later success replaces an earlier one, so if slots 1 and
        // 3 both tempt, slot 3 is bought.
        if (Tempts(slots[slot])) chosen = slot;
    }
    // Cards that failed to tempt still impress; only a case without any card counts as empty.
    if (!chosen) return std::ranges::any_of(slots, &SaleCardData::HasCard) ? ShowWowEmote() : ShowEmptyShelfEmote();

    // A card is bought whatever the budget.
    m_CustomerProfile.maxMoney.ReduceValue(slots[*chosen].GetPrice());
    // The price has to be taken from the budget before this call, because the sale empties the
    // slot.
    m_Manager.CustomerBuyCard(*this, *chosen);
    PlaceObjectManager::UpdateSellCardCountUI();
    ShowBuyEmoteDelayed();
}

void Customer::ShowNoBuyEmote() { TryEmote(kSilentPercent, {Silence}); }
void Customer::ShowEmptyShelfEmote() { TryEmote(kSilentPercent, {Angry, Disappoint2, Poop}); }
void Customer::ShowNoMoneyBuyEmote() { TryEmote(kSilentPercent, {Disappoint, Cry, Sad}); }
void Customer::ShowWowEmote() { TryEmote(kSilentPercent, {Cool, Shocked, Cute}); }
void Customer::ShowBuyEmote() { TryEmote(kSilentPercentAfterBuying, {BigSmile, Cool, Cute, Happy, Laugh, Heart}); }

void Customer::ShowBuyEmoteDelayed() {
    // Whether an emote is still allowed is checked when the delay ends, so one tried in the
    // meantime takes this one's place.
    After(kBuyEmoteDelay, [this] { ShowBuyEmote(); });
}

// The choices must not be empty, since one of them is picked by index.
void Customer::TryEmote(int silentPercent, std::initializer_list<EEmoteType> choices) {
    // The permission is used up before the draw, so a customer that stays silent has spent it too
    // and shows nothing until the flag is set again. At 60 percent, draws from 0 to 59 are silent.
    if (!std::exchange(m_CanShowEmote, false) || Random::Range(0, 100) < silentPercent) return;
    const EEmoteType emote = choices.begin()[Random::Range(0, static_cast<int>(choices.size()))];
    CustomerEmotePopupUIManager::Instance()->ShowUI(GetNode(), Vec3(0), emote);
}

}  // namespace mg
