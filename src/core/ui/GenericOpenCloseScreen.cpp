/*
 * Opens and closes a pop-up through the OnOpenScreen and OnCloseScreen hooks, and turns the press,
 * release and exit of a button into calls of RunButtonFunction. Update times the repeats, but only
 * once Init has set m_FinishLoading. Press, release and exit all go through ResetHold, so no hold
 * inherits time from the one before.
 */
#include "core/ui/GenericOpenCloseScreen.h"

#include "core/audio/SoundManager.h"
#include "core/events/CEventManager.h"
#include "core/events/ScreenEvents.h"
#include "engine/base/Time.h"

namespace mg {
namespace {

// Seconds between the runs of a held button. A release before the first slow repeat is a tap.
constexpr float kStartInterval = 0.2f;
constexpr float kSlowInterval = 0.35f;
constexpr float kMediumInterval = 0.23f;
constexpr float kFastInterval = 0.11f;

}  // namespace

void GenericOpenCloseScreen::Awake() { m_ScreenGroup->SetActive(false); }

void GenericOpenCloseScreen::OnEnable() {
    GenericScreen::OnEnable();
    CEventManager::AddListener(this, &GenericOpenCloseScreen::OnPressBackButton);
}

void GenericOpenCloseScreen::Update() {
    if (!m_FinishLoading) return;
    if (m_IsScreenOpen) HoldShopStill();
    if (m_IsButtonDown) RepeatHeldButton();
}

void GenericOpenCloseScreen::OpenScreen() {
    m_IsScreenOpen = true;
    OnOpenScreen();
}

void GenericOpenCloseScreen::CloseScreen() {
    // The flag is cleared before the hook runs, so a second close, even from within OnCloseScreen,
    // does nothing.
    if (std::exchange(m_IsScreenOpen, false)) OnCloseScreen();
}

void GenericOpenCloseScreen::OnOpenScreen() {
    SoundManager::GenericMenuOpen(1, 1);
    ShowScreenGroup();
}

void GenericOpenCloseScreen::OnCloseScreen() { HideScreenGroup(); }

void GenericOpenCloseScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
    if (!evt.m_IsAtMainMenu) CloseScreen();
}

void GenericOpenCloseScreen::OnButtonDown(bool, EItemType) { ResetHold(true); }

void GenericOpenCloseScreen::OnButtonUp() {
    if (m_IsButtonDown && m_ButtonDownTimer < kSlowInterval) RunButtonFunction();
    ResetHold(false);
}

// This clears m_IsButtonDown, so a release after the finger has left the button runs nothing.
void GenericOpenCloseScreen::OnButtonAreaExit() { ResetHold(false); }

void GenericOpenCloseScreen::ResetHold(bool isButtonDown) {
    m_IsButtonDown = isButtonDown;
    m_ButtonDownTimer = m_ButtonDownRunFunctionTimer = 0;
    m_ButtonDownRunFunctionTime = kStartInterval;
}

void GenericOpenCloseScreen::RepeatHeldButton() {
    m_ButtonDownTimer += Time::Delta();
    m_ButtonDownRunFunctionTimer += Time::Delta();
    if (m_ButtonDownRunFunctionTimer >= m_ButtonDownRunFunctionTime) {
        // Set to zero, not lowered by the interval: a long frame runs the function once and drops
        // the excess.
        m_ButtonDownRunFunctionTimer = 0;
        RunButtonFunction();
    }
    // Chosen after the check, so kStartInterval holds for a hold's first frame only. With
    // thresholds of 1 and 2, runs come about 0.35 s apart in the first second, 0.23 s in the next,
    // then 0.11 s.
    m_ButtonDownRunFunctionTime = m_ButtonDownTimer < m_HoldBtnSpdTime1   ? kSlowInterval
                                  : m_ButtonDownTimer < m_HoldBtnSpdTime2 ? kMediumInterval
                                                                          : kFastInterval;
}

}  // namespace mg
