#pragma once

// The tile of one offer, named such as "Offer_Gold1". Its goods are granted once the server has taken the gems.

#include "core/ui/kit/Figures.h"
#include "online/backend/CallJournal.h"
#include "screens/offers/Offer.h"

namespace mg {

class ShopScreen;
struct CBackendEvent_ValidateShopGoldPurchaseCallback;

class IAPShopUI final : public Component {
public:
    IAPShopUI(ShopScreen& shopScreen, const Offer& offer) : m_ShopScreen(shopScreen), m_Offer(offer) {}

    // Brings the price's colour and the lock up to date.
    void Init();
    void OnPressButton();
    void ShowArrowIndicator(bool isShown = true) { m_ArrowIndicator->SetActive(isShown); }
    EShopItem GetShopItem() const { return m_Offer.shopItem; }

    // A tile bought with gems: its shop item. The tile grants its own goods and takes its own price.
    static constexpr std::string_view kPaidTile = "ShopTile";
    static void ApplyPaidTile(const PaidOutcome& outcome, const std::vector<int>& args, bool mirrorsGems);

private:
    void Build() override;
    void BuildCoins(kit::Box tile);
    void BuildPack(kit::Box tile);
    bool CanAfford() const;
    bool IsUnlocked() const;
    void ValidateShopGoldPurchaseCallback(const CBackendEvent_ValidateShopGoldPurchaseCallback& answer);

    ShopScreen& m_ShopScreen;
    Offer m_Offer;
    kit::PriceTag* m_GemCostText = nullptr;
    Node* m_BuyButton = nullptr;
    Node* m_LockedGrp = nullptr;
    Node* m_ArrowIndicator = nullptr;
};

}  // namespace mg
