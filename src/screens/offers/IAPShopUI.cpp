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

void IAPShopUI::Init() {
    m_GemCostText->Set(GroupDigits(m_Offer.gemCost), CanAfford());
    m_BuyButton->SetActive(IsUnlocked());
    m_LockedGrp->SetActive(!IsUnlocked());
}

bool IAPShopUI::CanAfford() const { return CPlayerData::m_GemAmount >= m_Offer.gemCost; }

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
    if (!CanAfford()) {
        Log::Message("Not enough gem");
        return m_ShopScreen.ShowNotEnoughGemText();
    }
    const int index = Ordinal(m_Offer.shopItem);
    if (m_Offer.IsPack()) {
        BackendLogin::Server_ValidateShopPackPurchase(
            index, {this, [this](const auto& answer) { ValidateShopPackPurchaseCallback(answer); }});
        FirebaseAnalytic::LogSpendGem(m_Offer.gemCost, EnumName(m_Offer.shopItem));
    } else {
        BackendLogin::Server_ValidateShopGoldPurchase(
            index, {this, [this](const auto& answer) { ValidateShopGoldPurchaseCallback(answer); }});
    }
}

void IAPShopUI::ValidateShopGoldPurchaseCallback(const CBackendEvent_ValidateShopGoldPurchaseCallback& answer) {
    if (!answer.m_IsSuccess || !answer.m_PurchaseSuccess) return;
    Log::Message("{}", answer.m_GoldGet);
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, kCoinParticles);
    CEventManager::QueueEvent(CEventPlayer_AddCoin(m_Offer.coins, false));
    CEventManager::QueueEvent(CEventPlayer_AddGem(-m_Offer.gemCost, true));
}

void IAPShopUI::ValidateShopPackPurchaseCallback(const CBackendEvent_ValidateShopPackPurchaseCallback& answer) {
    if (!answer.m_IsSuccess || !answer.m_PurchaseSuccess) return;
    OpenPackCardScreen::Instance()->OpenScreen(answer.m_PackGet, false, 1, true);
    CEventManager::QueueEvent(CEventPlayer_AddGem(-m_Offer.gemCost, true));
}

}  // namespace mg
