#pragma once

// Covers the game until the backend's loading steps have succeeded, or until it gives up waiting, and again during a
// scene reload. A newer version of the game stops it for good, with a panel that leads to the store.

#include "engine/scene/Component.h"

namespace mg {

class Animation;
class UIImage;
class UIText;
struct CBackendEvent_FinishBackendDataLoading;
struct CEventPlayer_AppOpenAdComplete;
struct CEventPlayer_ChangeScene;
struct CEventPlayer_LoadAdComplete;
struct CEventUI_GameVersionNotLatest;
struct CEventUI_ShowMaintenanceBreak;

class LoadingScreen : public Component {
public:
    void HideLoadingScreen();

private:
    void Build() override;
    void BuildVersionPanel(Node& parent);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void EvaluateProgress();
    void EvaluateFakePercent();
    void ShowFill(float fill);
    void FadeOut();
    Routine DelayHide(float delayTime);

    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&);
    void OnOpenLoadingScreen(const CEventPlayer_ChangeScene&);
    void GameVersionNotLatest(const CEventUI_GameVersionNotLatest& event);
    void ShowMaintenanceBreak(const CEventUI_ShowMaintenanceBreak&) {}
    void LoadAdComplete(const CEventPlayer_LoadAdComplete&);
    void AppOpenAdComplete(const CEventPlayer_AppOpenAdComplete&);
    static void OnPressGoStorePage();
    static void OnPressGoDiscord();

    Node* m_ScreenGrp = nullptr;
    Animation* m_ScreenAnim = nullptr;
    UIImage* m_LoadingBar = nullptr;
    UIText* m_LoadingPercentText = nullptr;
    UIText* m_PlayerIDText = nullptr;
    Node* m_GetLatestVersionScreen = nullptr;
    UIText* m_CurrentVersionText = nullptr;
    UIText* m_LatestVersionText = nullptr;

    float m_MinWaitTime = 0;
    float m_MaxWaitTime = 0;
    bool m_SkipLoading = false;
    float m_Timer = 0;
    bool m_FinishLoading = false;
    bool m_DisabledScreen = false;
    bool m_IsWaitingAppOpenAdComplete = false;
    RoutineHandle m_DelayHide;

    float m_CurrentFillAmount = 0;
    float m_TargetFillAmount = 0;
    // Added to the bar while a step stalls, so that it keeps creeping.
    float m_FakeBufferFillAmount = 0;
    float m_FakeBufferTimer = 0;
    float m_FakeBufferTime = 2.5f;
    float m_LastFillAmount = 0;
};

}  // namespace mg
