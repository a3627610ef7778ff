/*
 * Runs one offer's tile: its price and lock, the press, and the grant. A press sends the server
 * the shop item's number together with an effect that carries the same number. ApplyPaidTile later
 * turns that number back into an offer and hands out the goods, so the tile's own callback only
 * adds coin particles.
 */
#include "screens/offers/IAPShopUI.h"

#include "cards/packs/OpenPackCardScreen.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/player/CPlayerData.h"
#include "online/backend/BackendLogin.h"
#include "online/services/OstrelAnalytic.h"
#include "screens/hud/CurrencyParticleSpawnerManager.h"
#include "screens/offers/ShopScreen.h"

namespace mg {
namespace {

constexpr int kCoinParticles = 100;

}  // namespace

// Can be called again at any time; ShopScreen does so when the page opens and after gems change.
// Exactly one of the buy button and the lock is active afterwards.
void IAPShopUI::Init() {
    m_GemCostText->Set(GroupDigits(m_Offer.gemCost), CanAfford());
    m_BuyButton->SetActive(IsUnlocked());
    m_LockedGrp->SetActive(!IsUnlocked());
}

bool IAPShopUI::CanAfford() const { return CPlayerData::m_GemAmount >= m_Offer.gemCost; }

// Coin offers and the basic foil pack are open from the start. Any other pack opens once its
// single pack or its box is unlocked; either is enough.
bool IAPShopUI::IsUnlocked() const {
    if (!m_Offer.IsPack() || m_Offer.shopItem == EShopItem::FoilBasicPack) return true;
    const auto isResearched = [this](bool asBox) {
        return InventoryBase::IsItemTypeUnlocked(
            InventoryBase::CollectionPackTypeToItemTypePack(m_Offer.packType, asBox));
    };
    return isResearched(false) || isResearched(true);
}

void IAPShopUI::OnPressButton() {
    ShowArrowIndicator(false);
    // A local check that spares a request; the note on the page tells the player why nothing was
    // bought.
    if (!CanAfford()) {
        Log::Message("Not enough gem");
        return m_ShopScreen.ShowNotEnoughGemText();
    }
    const int index = Ordinal(m_Offer.shopItem);
    const PaidEffect effect{std::string(kPaidTile), {index}};
    if (m_Offer.IsPack()) {
        // The pack opens by itself, as the journal applies the purchase.
        BackendLogin::Server_ValidateShopPackPurchase(index, effect, {});
        FirebaseAnalytic::LogSpendGem(m_Offer.gemCost, EnumName(m_Offer.shopItem));
    } else {
        BackendLogin::Server_ValidateShopGoldPurchase(
            index, effect, {this, [this](const auto& answer) { ValidateShopGoldPurchaseCallback(answer); }});
    }
}

void IAPShopUI::ValidateShopGoldPurchaseCallback(const CBackendEvent_ValidateShopGoldPurchaseCallback& answer) {
    // Two separate answers: the call may succeed while the purchase itself is refused.
    if (!answer.m_IsSuccess || !answer.m_PurchaseSuccess) return;
    Log::Message("{}", answer.m_GoldGet);
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, kCoinParticles);
}

// Works without a tile, so it reads the offers afresh and finds the one whose ordinal is the first
// argument. An unknown number is logged and grants nothing.
void IAPShopUI::ApplyPaidTile(const PaidOutcome& outcome, const std::vector<int>& args, bool mirrorsGems) {
    const auto offers = LoadOffers();
    const auto offer = std::ranges::find(offers, args.at(0), [](const Offer& o) { return Ordinal(o.shopItem); });
    if (offer == offers.end()) return Log::Error("No shop tile {} was bought", args.at(0));
    // The price travels as a negative gain: an offer of 50 gems queues -50. Without mirroring, the
    // balance is left alone here.
    if (mirrorsGems) CEventManager::QueueEvent(CEventPlayer_AddGem(-offer->gemCost, true));
    if (offer->IsPack()) {
        OpenPackCardScreen::Instance()->OpenScreen(outcome.goods, false, 1, true);
    } else {
        CEventManager::QueueEvent(CEventPlayer_AddCoin(offer->coins, false));
    }
}

}  // namespace mg
