#pragma once

// Greets the player after time away: has the shop catch up, and shows on three tabs what was finished, sold and
// delivered. The automatic restock and refill wait until it is closed.

#include <vector>

#include "core/ports/TimeAwayReceiver.h"
#include "core/ui/GenericSliderScreen.h"
#include "shop/offline/OfflineReport.h"

namespace mg {

namespace kit {
class Bar;
class TabBar;
}  // namespace kit

class GenericObjectDisplayUI;
class UIText;
struct CEventPlayer_OnPressBackButton;

class OfflineReportScreen : public GenericSliderScreen, public ReportTimeAway {
public:
    void EvaluateOfflineTimePassed(int timePassed) override;
    const OfflineReport& GetReport() const { return m_Report; }

    void RefreshUI();
    void OnPressSelectCategory(int index);
    void OnPressClaim() { CloseScreen(); }
    void OnPressWatchAdDouble() {}

private:
    enum Category { kShop, kSales, kDelivery };

    void Build() override;
    void Awake() override;
    void OnEnable() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    // What claiming a report sets going again, also when there was none to show.
    void ResumeShop();
    void OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);

    void ShowTotals();
    void ShowSummary();
    void ShowSales();
    void ShowDeliveries();
    GenericObjectDisplayUI& NextSummaryTile();
    GenericObjectDisplayUI& NextItemTile();
    GenericObjectDisplayUI& MakeSummaryTile();

    OfflineReport m_Report;
    int m_CurrentCategoryIndex = kShop;
    // How many tiles the current tab has taken.
    int m_ShownTileCount = 0;

    std::vector<GenericObjectDisplayUI*> m_SummaryObjectDisplayUIList, m_ObjectUIList;
    Node* m_ShopSummaryGrp = nullptr;
    Node* m_SummaryTileGrp = nullptr;
    Node* m_VerticalLayoutGrp2 = nullptr;
    Node* m_EmptyTabGrp = nullptr;
    kit::TabBar* m_TabBar = nullptr;
    kit::Bar* m_OfflineTimeBar = nullptr;
    UIText* m_CategoryText = nullptr;
    UIText* m_EmptyTabText = nullptr;
    UIText* m_TotalEarningText = nullptr;
    UIText* m_TotalCustomerCountText = nullptr;
    UIText* m_TotalItemRestockedCountText = nullptr;
    UIText* m_TotalItemSoldCountText = nullptr;
    UIText* m_AwayTimeText = nullptr;
    UIText* m_MaxTimeText = nullptr;
};

}  // namespace mg
