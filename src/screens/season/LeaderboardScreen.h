#pragma once

// The ranking page: this season's hundred best shops, with the player's own row above them.

#include "core/ui/GenericSliderScreen.h"
#include "screens/season/Season.h"

namespace mg {

class CardUI;
class LeaderboardUI;
struct CBackendEvent_GetLeaderboardSuccess;
struct CEventPlayer_OnPressBackButton;

class LeaderboardScreen : public GenericSliderScreen {
public:
    // The two information screens lie over the whole pager, so they need a canvas of their own.
    explicit LeaderboardScreen(Node& overlay) : m_Overlay(overlay) {}

private:
    void Build() override;
    void BuildInfoScreens();
    void Start() override;
    void OnEnable() override;
    void Init() override;
    void OnOpenScreen() override;

    void GetLeaderboardSuccess(const CBackendEvent_GetLeaderboardSuccess& event);
    void ArrangeUI();
    void ShowPlayer(int position);

    void OnPressInfoButton();
    void OnPressInfoPointButton() { OpenInfo(*m_InfoPointScreen); }
    void OnPressCloseInfoScreen() { CloseInfo(*m_InfoScreen); }
    void OnPressCloseInfoPointScreen() { CloseInfo(*m_InfoPointScreen); }
    void OpenInfo(Node& screen);
    void CloseInfo(Node& screen);
    void OnPressBackButton(const CEventPlayer_OnPressBackButton& event);

    Node& m_Overlay;
    std::vector<LeaderboardUI*> m_LeaderboardUIList;
    LeaderboardUI* m_PlayerLeaderboardUI = nullptr;
    Node* m_LoadingScreen = nullptr;
    Node* m_InfoScreen = nullptr;
    Node* m_InfoPointScreen = nullptr;
    CardUI* m_CardReward = nullptr;
    std::vector<LeaderboardData> m_LeaderboardDataList;
    ShopHold m_InfoHold;
};

}  // namespace mg
