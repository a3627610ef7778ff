/*
 * Keeps one display slot selected and routes input around it. A tile press arrives through
 * OnPressSelectDisplay, a picked card through OnCardSelected and a turn of a price wheel through
 * OnPressWheel. The two interfaces it implements let the album and the shop call it without
 * depending on this class. Build fills the widget pointers, so code that touches them has to run
 * after it.
 */
#pragma once

// The display case's screen: puts cards from the album into the slots and prices them. Open or not, it also counts how
// long each card has waited, and books the sales.

#include <vector>

#include "cards/album/ICollectionSelectScreen.h"
#include "cards/sale/PriceWheels.h"
#include "core/ui/ShopHold.h"
#include "core/ui/kit/Widget.h"
#include "shop/ports/CardDisplayCase.h"

namespace mg {

class CardUI;
class CollectionScreen;
class DisplayCaseWorldCardUI;
class SalesCardUI;
class SetPriceUI;
struct CBackendEvent_FinishBackendDataLoading;
struct CEventPlayer_FinishHideLoadingScreen;
struct CEventPlayer_OnPressBackButton;
struct SaleCardData;

class SaleCardDisplayScreen final : public Component, public ICollectionSelectScreen, public CardDisplayCase {
public:
    // Build makes a tile for each of these slots, whatever the player has unlocked. Tiles from
    // UnlockedSlotCount() upwards show a lock instead of disappearing.
    static constexpr int kSlotCount = 30;

    // `album` becomes this screen's card picker.
    SaleCardDisplayScreen(CollectionScreen& album, DisplayCaseWorldCardUI& worldCards);

    static int UnlockedSlotCount();
    static BigNumberValue GetCardPriceBase(int /*cardIndex*/, int /*cardType*/) { return {}; }

    void OpenScreen() override;
    void CloseScreen();
    bool IsScreenOpen() const override { return m_IsScreenOpen; }
    BigNumberValue OnCardSold(int index, int amount) override;
    // Tiles reach the shop's copy of their card through this, so a tile refresh also updates the
    // shelf.
    DisplayCaseWorldCardUI& WorldCards() const { return m_WorldCards; }

    // The tile passes its own lock state along with its index.
    void OnPressSelectDisplay(int index, bool isLocked);
    // Runs from the Set Card button and also from a press on the large card.
    void OnPressEditCard();
    void OnCardSelected(const CardData& cardData) override;
    void OnPressRemove();

    // The price editor. Nothing is stored until it is confirmed.
    void OnPressEditPrice();
    // SetPriceUI sends a step of 1 for up and -1 for down.
    void OnPressWheel(sale::Wheel wheel, int step);
    void OnPressResetPrice();
    void OnPressRandomPrice();
    // The Cancel button and the popup's own close action both end here.
    void OnPressCancelEditPriceScreen();
    void OnPressConfirmEditPriceScreen();

private:
    void Build() override;
    void BuildSelectedSlot(kit::Parent body);
    void BuildTiles(kit::Parent body);
    void BuildPriceEditor(kit::Parent screenGroup);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) { Init(); }
    void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&);
    void OnPressBackButton(const CEventPlayer_OnPressBackButton& event);

    void Init();
    SaleCardData& SelectedSlot() const;
    void ReturnCardToAlbum() const;
    void RefreshTiles() const;
    void RefreshSelectedSlot() const;
    void ShowEditedPrice(BigNumberValue price);
    std::string GetSellChanceString(BigNumberValue price) const;

    // Held by reference, as is the world card view, so both must outlive this screen.
    CollectionScreen& m_CollectionScreen;
    DisplayCaseWorldCardUI& m_WorldCards;
    ShopHold m_Hold;
    bool m_IsScreenOpen = false;
    bool m_HasInit = false;
    int m_CurrentSelectedIndex = 0;
    BigNumberValue m_CurrentPriceTemp;
    float m_SecondTimer = 0;

    Node* m_ScreenGroup = nullptr;
    CardUI* m_CardUIDisplay = nullptr;
    UIText* m_NameText = nullptr;
    UIText* m_PriceText = nullptr;
    UIText* m_SellCardChanceText = nullptr;
    Node* m_SetCardBtn = nullptr;
    Node* m_RemoveCardBtn = nullptr;
    Node* m_DisabledEditPriceGrp = nullptr;
    Node* m_DisplayLockedGrp = nullptr;
    // Position equals slot index: entry i was given Init(i).
    std::vector<SalesCardUI*> m_SalesCardUIDisplayList;

    Node* m_SetPriceScreen = nullptr;
    CardUI* m_SetPriceCardUIDisplay = nullptr;
    UIText* m_SellCardChanceText2 = nullptr;
    // Position equals the numeric value of the sale::Wheel that the entry shows.
    std::vector<SetPriceUI*> m_PriceUIList;
};

}  // namespace mg
