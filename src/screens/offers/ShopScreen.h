#pragma once

// The page of offers that are paid for with gems: coins, and foil card packs.

#include <vector>

#include "core/ui/GenericSliderScreen.h"
#include "shop/ports/OfferList.h"

namespace mg {

class IAPShopUI;
struct CEventPlayer_AddGem;

class ShopScreen final : public GenericSliderScreen, public OfferList {
public:
    void OpenIfClosed() override;
    // Both put an arrow on the offer's tile.
    void ScrollToOffer(EShopItem shopItem, bool instantSnapToPos, float offsetY) override;
    void HighlightShopItem(EShopItem shopItem) override;
    void SlideToPremiumPack();
    void ShowNotEnoughGemText();

private:
    void Build() override;
    void OnEnable() override;
    void Init() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    void OnAddGem(const CEventPlayer_AddGem&);
    void InitTiles();

    std::vector<IAPShopUI*> m_IAPShopUIList;
    Node* m_NotEnoughGemText = nullptr;
    RoutineHandle m_HideNote;
};

}  // namespace mg
