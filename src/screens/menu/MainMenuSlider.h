#pragma once

// The pager: six full-screen pages side by side, turned by a swipe or by the bottom bar. On the shop's page a drag
// belongs to the camera and never turns the page; on the others the camera stays still.

#include <vector>

#include "core/events/CSingleton.h"
#include "screens/menu/MenuPage.h"

namespace mg {

class CanvasGroup;
class DynamicHorizontalLayout;
struct CBackendEvent_FinishBackendDataLoading;
struct CEventPlayer_FinishHideLoadingScreen;

class MainMenuSlider : public CSingleton<MainMenuSlider> {
public:
    void SetFocusedScreen(int index, bool playSFX);
    void SetFocusedScreen(MenuPage page) { SetFocusedScreen(static_cast<int>(page), true); }
    void OnPressBottomButton(int index);
    void EvaluateSliderStartPos();

    MenuPage FocusedPage() const { return static_cast<MenuPage>(m_LastPageIndex); }
    Node& PageNode(MenuPage page) const { return *m_ScreenList.at(static_cast<int>(page)); }

    DynamicHorizontalLayout* m_BtmLayout = nullptr;
    // The shop page's controls: on that page the bottom bar comes and goes with them.
    const CanvasGroup* m_ShopControls = nullptr;

private:
    void Build() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) { AnnouncePage(m_PageIndex); }
    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&);

    void MeasurePages();
    void AnnouncePage(int index);
    void ShowNearbyPages();
    void EvaluateScreenDrag();
    void EndDrag();
    void FollowDrag();
    void MoveStrip();
    void GuardCamera();
    bool IsOnShopPage() const { return FocusedPage() == MenuPage::Shop; }

    std::vector<Node*> m_ScreenList;
    std::vector<CanvasGroup*> m_CanvasGrpList;
    Node* m_SliderGrp = nullptr;
    int m_StartIndex = static_cast<int>(MenuPage::Shop);
    // The page that a drag aims at, and the focused one.
    int m_PageIndex = 0, m_LastPageIndex = -1;
    // In canvas units: from one page to the next, and the strip's limits.
    float m_UIWidth = 0;
    float m_MinPosX = 0, m_MaxPosX = 0;
    // Where the strip is going, and where it is shown.
    float m_PosX = 0, m_LerpPosX = 0;
    bool m_StartPressed = false;
    bool m_IsHoldingCamera = false;
};

}  // namespace mg
