#pragma once

// The list of the player's unopened card packs, a page of tiles at a time, and the badge that shows their total.

#include <vector>

#include "core/content/CardEnums.h"
#include "core/content/ShopEnums.h"
#include "core/events/CSingleton.h"
#include "core/ui/ShopHold.h"
#include "shop/ports/PackCounter.h"

namespace mg {

class Animation;
class OpenCardPackUI;
class OpenPackCardScreen;
class UIText;
struct CBackendEvent_FinishBackendDataLoading;
struct CEventPlayer_OnPressBackButton;

class OpenPackScreen final : public CSingleton<OpenPackScreen>, public PackCounter {
public:
    static constexpr int kMostPacksAtOnce = 10;

    // Closes the list when it is open.
    void OpenScreen();
    void CloseScreen();
    bool IsScreenOpen() const { return m_IsScreenOpen; }

    // Puts a badge with the number of stored packs on the corner of a button.
    void AddBadgeTo(Node& button);
    void EvaluateCardPackAmountUI() override;
    // Points an arrow at the pack's tile.
    void HighlightCardPack(ECollectionPackType packType);
    void HighlightCardPack(EItemType itemType);

    void OnPressOpenPack(ECollectionPackType packType);
    void OnPressOpenPackMulti(ECollectionPackType packType);
    void OpenMultiPack(ECollectionPackType packType, int openCount);
    void OnPressNextPage();
    void OnPressPreviousPage();
    void OnPressGoToShop();

    OpenPackCardScreen* m_OpenPackCardScreen = nullptr;

private:
    struct Badge {
        Node* m_NotificationImage;
        Animation* m_WaveAnim;
        UIText* m_NotificationTotalPackCountText;
    };

    void Build() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) { EvaluateCardPackAmountUI(); }
    void CPlayer_OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);

    void ShowPage(int pageIndex);
    void TakePacks(ECollectionPackType packType, int count);

    Node* m_ScreenGroup = nullptr;
    std::vector<OpenCardPackUI*> m_OpenCardPackUIList;
    Node* m_PageNextBtn = nullptr;
    Node* m_PageBackBtn = nullptr;
    Node* m_PageNextDisabledBtn = nullptr;
    Node* m_PageBackDisabledBtn = nullptr;
    UIText* m_CurrentPageText = nullptr;
    std::vector<Badge> m_Badges;

    std::vector<ECollectionPackType> m_ShownCollectionPackTypeList;
    bool m_IsScreenOpen = false;
    int m_ItemPerPage = 0;
    int m_CurrentPageIndex = 0;
    int m_PageMaxIndex = 0;
    ShopHold m_Hold;
};

}  // namespace mg
