#pragma once

// The full-screen opening of card packs. One pack is torn open and its cards are turned one by one; several are dealt
// into a grid. The cards belong to the player from the start, and the fame is paid at the end.

#include <vector>

#include "core/content/CardData.h"
#include "core/events/CSingleton.h"
#include "core/ui/ShopHold.h"

namespace mg {

class Animation;
class CardCloseUp;
class CardGrid;
class FameTally;
class PackStage;
class PrizeCard;
class UIText;
struct CEventPlayer_CustomCallAddCardPack;
struct CEventPlayer_FinishedOstrelWatchAd;
struct CEventPlayer_OnPressBackButton;

class OpenPackCardScreen final : public CSingleton<OpenPackCardScreen> {
public:
    // The caller has taken the packs out of storage, or grants them.
    void OpenScreen(int packTypeIndex, bool multiPackOpen, int openAmount, bool isFoilPack);
    bool IsScreenOpen() const { return m_ScreenGrp->IsActiveSelf(); }
    const std::vector<CardData>& RolledCards() const { return m_RolledCardDataList; }

    // The tap anywhere, which takes the opening one step on.
    void OnPressButton();
    void OnPressSkipAllButton();
    // A tap on the grid.
    void OnPressViewCardButton();
    void OnPressViewCardIndexButton(int cardIndex) { ViewCard(cardIndex); }
    void OnPressViewNextCard(bool isPrevious);
    void OnPressWatchAd();
    void GetDoubleFame();

private:
    // What the next tap finds.
    enum class State { PackShown, CardFaceDown, CardFaceUp, CardsSeen, Counting, Done };

    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

    void CustomCallAddCardPack(const CEventPlayer_CustomCallAddCardPack& evt);
    void CPlayer_OnFinishedOstrelWatchAd(const CEventPlayer_FinishedOstrelWatchAd& evt);
    void CPlayer_OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);

    void ResetScreen();
    void GetPackContent(bool clearList);
    void RecordCards();
    void OpenSinglePackScreen();
    void OpenMultiPackScreen(int openAmount);
    void ShowScreenGroup();

    void TearPack();
    void TurnCard();
    void PutCardAway();
    void ShowFinalLayout();
    Routine RevealLayout();
    Routine RevealGrid();
    void StartCountUp();
    void EndOpening();
    void ViewCard(int index);

    Node* m_ScreenGrp = nullptr;
    Animation* m_GlowFadeIn = nullptr;
    Node* m_DimensionCardGlow = nullptr;
    UIText* m_PackNameText = nullptr;
    PackStage* m_Stage = nullptr;
    Node* m_ResultGrp = nullptr;
    Node* m_AllEnterCardGrp = nullptr;
    std::vector<PrizeCard*> m_AllEnterCardList;
    CardGrid* m_Grid = nullptr;
    FameTally* m_Fame = nullptr;
    CardCloseUp* m_ViewCardScreenGroup = nullptr;
    Node* m_SkipAllBtn = nullptr;
    UIText* m_TapToContinueText = nullptr;
    Node* m_WatchAdGrp = nullptr;
    Node* m_CannotWatchAdBtnGrp = nullptr;
    Node* m_WatchAdLoadingBtnGrp = nullptr;

    ECollectionPackType m_CollectionPackType = ECollectionPackType::None;
    bool m_IsFoilPack = false;
    bool m_IsOpeningMultiPack = false;
    State m_State = State::PackShown;
    int m_CurrentOpenedCardIndex = 0;
    int m_CurrentViewCardIndex = -1;
    std::vector<CardData> m_RolledCardDataList;
    bool m_HasFoilCard = false;
    int m_TotalFameGet = 0;
    bool m_HasGetDoubleFame = false;
    bool m_IsWatchingAd = false;
    RoutineHandle m_Dealing;
    ShopHold m_Hold;
};

}  // namespace mg
