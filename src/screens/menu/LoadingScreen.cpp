/*
 * Drives the loading bar from the backend's count of finished steps, and hides the screen once
 * loading is done or the wait runs out. Update advances the timer and the fill, and
 * HideLoadingScreen then starts a fade whose routine announces the end and switches the screen
 * off. Events can finish the loading, bring the screen back for a scene change, or stop it for a
 * newer version. The minimum fill and the finished flag are kept in GameInstance, so a later copy
 * of the screen picks them up.
 */
#include "screens/menu/LoadingScreen.h"

#include "core/content/Settings.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/flow/CGameManager.h"
#include "core/input/TouchManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/Engine.h"
#include "engine/anim/Animation.h"
#include "engine/base/Random.h"
#include "engine/device/Device.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "online/backend/BackendLogin.h"
#include "online/services/OstrelAnalytic.h"

namespace mg {
namespace {

constexpr float kPhoneMaxWaitTime = 300;
constexpr float kWaitLostPerRestart = 12;
constexpr float kShortestMaxWaitTime = 3;
constexpr float kFadeSeconds = 1;
constexpr float kFillSpeed = 5;
constexpr float kFull = 0.999f;
constexpr float kCreepFrom = 0.2f;
constexpr float kCreepLimit = 0.95f;
constexpr float kCreepSpeed = 0.1f;

// Each counted reset takes 12 seconds off the wait: on a phone, 2 resets leave 300 - 24 = 276. At
// 25 resets nothing is left, and 3 seconds are used instead.
float MaxWaitTime() {
    const bool isPhone = Device::Get().Platform() != PlatformKind::Other;
    const float patience = isPhone ? kPhoneMaxWaitTime : Settings::Get<float>("m_MaxWaitTime");
    const float left = patience - kWaitLostPerRestart * GameInstance::m_NoInternetResetCountTotal;
    return left > 0 ? left : kShortestMaxWaitTime;
}

}  // namespace

void LoadingScreen::Awake() {
    // Touches stay off until HideLoadingScreen turns them on again.
    TouchManager::Instance()->m_IsEnabled = false;
    CPlayerData::m_CurrentLevelName = ELevelName::Start;
    m_MinWaitTime = Settings::Get<float>("m_MinWaitTime");
    m_MaxWaitTime = MaxWaitTime();
    m_SkipLoading = Settings::Get<bool>("m_SkipLoading");
    // Starts from the fill that an earlier copy had reached, so the bar does not drop back after a
    // reload.
    ShowFill(GameInstance::m_LoadingBarMinimumFillAmount);
}

void LoadingScreen::OnEnable() {
    CEventManager::AddListener(this, &LoadingScreen::OnFinishBackendDataLoading);
    CEventManager::AddListener(this, &LoadingScreen::OnOpenLoadingScreen);
    CEventManager::AddListener(this, &LoadingScreen::GameVersionNotLatest);
    CEventManager::AddListener(this, &LoadingScreen::ShowMaintenanceBreak);
    CEventManager::AddListener(this, &LoadingScreen::LoadAdComplete);
    CEventManager::AddListener(this, &LoadingScreen::AppOpenAdComplete);
}

void LoadingScreen::OnDisable() { CEventManager::RemoveListeners(this); }

void LoadingScreen::Update() {
    if (m_DisabledScreen) return;
    if (m_SkipLoading) return HideLoadingScreen();
    // The timer stands still until loading may start, so that time does not count toward giving
    // up.
    if (!GameInstance::m_CanStartLoadingScreen || GameInstance::m_HasFinishHideLoadingScreen) return;

    m_Timer += Time::Delta();
    // Giving up leaves by the same way as success, so the game is shown even though loading has
    // not finished. The percentage logged is the real fill, without the faked part.
    if (m_Timer >= m_MaxWaitTime) {
        OstrelAnalytic::LoadingFailed(RoundToInt(m_CurrentFillAmount * 100));
        Log::Message("Loading problem");
        return HideLoadingScreen();
    }
    EvaluateProgress();
    // The lerp may stop just short of 1, hence the mark of 0.999. The minimum wait counts from the
    // backend's finish event, which sets the timer back to 0.
    if (m_FinishLoading && m_CurrentFillAmount >= kFull && m_Timer >= m_MinWaitTime) HideLoadingScreen();
}

void LoadingScreen::EvaluateProgress() {
    // The cast avoids a whole-number division, in which 3 of 4 steps would give 0 instead of 0.75.
    m_TargetFillAmount =
        static_cast<float>(BackendLogin::m_LoadingSuccessCount) / BackendLogin::m_LoadingSuccessMaxCount;
    m_CurrentFillAmount = Lerp(m_CurrentFillAmount, m_TargetFillAmount, kFillSpeed * Time::Delta());
    // The next line stores the shown fill as the new minimum, so the bar cannot move backwards
    // from one frame to the next.
    ShowFill(std::max(m_CurrentFillAmount + m_FakeBufferFillAmount, GameInstance::m_LoadingBarMinimumFillAmount));
    GameInstance::m_LoadingBarMinimumFillAmount = m_LoadingBar->FillAmount();
    EvaluateFakePercent();
}

void LoadingScreen::EvaluateFakePercent() {
    // A stall is a fill exactly equal to that of the frame before, which happens once the lerp has
    // arrived or its steps are too small to change the float.
    const bool stalls = std::exchange(m_LastFillAmount, m_CurrentFillAmount) == m_CurrentFillAmount;
    m_FakeBufferTimer = stalls ? m_FakeBufferTimer + Time::Delta() : 0;
    if (m_FakeBufferTimer > m_FakeBufferTime) {
        // A new random wait after each nudge spaces them unevenly. Nudges need a real target above
        // 0.2 and a sum still under 0.95.
        m_FakeBufferTime = Random::Range(0.01f, 2.f);
        m_FakeBufferTimer = 0;
        if (m_TargetFillAmount > kCreepFrom && m_CurrentFillAmount + m_FakeBufferFillAmount < kCreepLimit) {
            m_FakeBufferFillAmount += Time::Delta() * kCreepSpeed;
        }
    }
    // What the bar shows beyond 0.95 is taken off the faked part, 0.02 for a bar at 0.97, so the
    // last stretch is left to real progress.
    const float excess = m_LoadingBar->FillAmount() - kCreepLimit;
    if (m_FakeBufferFillAmount > 0 && excess > 0) m_FakeBufferFillAmount -= excess;
}

void LoadingScreen::ShowFill(float fill) {
    m_LoadingBar->SetFillAmount(fill);
    m_LoadingPercentText->SetText(fmt::format("{}%", RoundToInt(m_LoadingBar->FillAmount() * 100)));
}

void LoadingScreen::HideLoadingScreen() {
    // Touches work again from the start of the fade, not from its end.
    TouchManager::Instance()->m_IsEnabled = true;
    ShowFill(1);
    // Without this, Update would find its conditions still met and restart the fade every frame.
    m_DisabledScreen = true;
    FadeOut();
}

void LoadingScreen::FadeOut() {
    // Ends a hide that is still pending, so two routines cannot both announce the finish.
    m_DelayHide.Stop();
    m_ScreenAnim->Play("Loading_FadeOut");
    m_DelayHide = StartRoutine(DelayHide(kFadeSeconds));
}

Routine LoadingScreen::DelayHide(float delayTime) {
    co_await Seconds(delayTime);
    if (delayTime > kFadeSeconds) m_ScreenAnim->Play("Loading_FadeOut");
    OstrelAnalytic::LogLoadingWaitTime(m_Timer);
    CEventManager::QueueEvent(CEventPlayer_FinishHideLoadingScreen());
    GameInstance::m_HasFinishHideLoadingScreen = true;
    m_ScreenGrp->SetActive(false);
    // Cleared only when the hide completes. A copy that is replaced midway leaves its fill for the
    // next one.
    GameInstance::m_LoadingBarMinimumFillAmount = 0;
}

void LoadingScreen::OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) {
    m_FinishLoading = true;
    // Gives the rest of the fill a full maximum wait again, besides restarting the minimum one.
    m_Timer = 0;
    m_PlayerIDText->SetText("#" + BackendLogin::m_PlayerBackendID +
                            (CGameManager::Instance()->IsDeveloperBuild() ? "CT" : ""));
}

void LoadingScreen::OnOpenLoadingScreen(const CEventPlayer_ChangeScene&) {
    // Has to be read before Stop ends the routine. A screen that is hidden or half faded must fade
    // in, while one still fully shown would flicker if it did.
    const bool wasFading = m_DelayHide.IsRunning();
    m_DelayHide.Stop();
    m_ScreenGrp->SetActive(true);
    if (GameInstance::m_HasFinishHideLoadingScreen || wasFading) m_ScreenAnim->Play("Loading_FadeIn");
    // This copy only covers the reload. Were it to hide again, the next one would find the job done and stay for ever.
    m_DisabledScreen = true;
    // As long as this is set Update returns early, so the next copy could not load.
    GameInstance::m_HasFinishHideLoadingScreen = false;
    TouchManager::Instance()->m_IsEnabled = false;
    m_CurrentFillAmount = m_TargetFillAmount = 0;
    ShowFill(GameInstance::m_LoadingBarMinimumFillAmount);
}

void LoadingScreen::GameVersionNotLatest(const CEventUI_GameVersionNotLatest& event) {
    // Nothing here clears the flag again, so Update stays idle behind the panel.
    m_DisabledScreen = true;
    m_CurrentVersionText->SetText(fmt::to_string(event.m_CurrentVersion));
    m_LatestVersionText->SetText(event.m_LatestVersionString);
    m_GetLatestVersionScreen->SetActive(true);
}

void LoadingScreen::LoadAdComplete(const CEventPlayer_LoadAdComplete&) {
    m_FinishLoading = true;
    // Raises the target to 1 even if steps are still open, so the bar can reach the mark that
    // Update waits for.
    BackendLogin::m_LoadingSuccessCount = BackendLogin::m_LoadingSuccessMaxCount;
}

void LoadingScreen::AppOpenAdComplete(const CEventPlayer_AppOpenAdComplete&) {
    if (m_IsWaitingAppOpenAdComplete) FadeOut();
}

void LoadingScreen::OnPressGoStorePage() {
    CGameManager::GoToStoreLink();
    Engine::Quit();
}

void LoadingScreen::OnPressGoDiscord() {
    Device::Get().OpenUrl(Settings::Get<std::string>("chatServerLink"));
    Engine::Quit();
}

}  // namespace mg
