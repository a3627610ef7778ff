/*
 * Decides when to ask for a shop name and carries the answer through a confirmation. Events lead
 * to Init, which either refreshes the shown name or calls OpenScreen; without a connection
 * OpenScreen hands over to a routine that calls it again once online. Done opens the confirmation,
 * and Yes goes to CloseScreen, which lets the player out only with a valid name. m_IsScreenOpen
 * and the shop hold are set and cleared together.
 */
#include "screens/settings/StartPlayerNameScreen.h"

#include "core/audio/SoundManager.h"
#include "core/events/AccountEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Markup.h"
#include "engine/ui/UIText.h"
#include "online/backend/BackendLogin.h"
#include "screens/settings/PlayerName.h"
#include "screens/settings/PlayerRenameUI.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

// Spacing of the connection tests while the screen waits to open.
constexpr double kSecondsBetweenProbes = 15;

}  // namespace

void StartPlayerNameScreen::OnEnable() {
    CEventManager::AddListener(this, &StartPlayerNameScreen::OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &StartPlayerNameScreen::OnCloseOfflineReportScreen);
    CEventManager::AddListener(this, &StartPlayerNameScreen::OnLoginFailed);
    CEventManager::AddListener(this, &StartPlayerNameScreen::OnUpdateDisplayNameStatus);
}

void StartPlayerNameScreen::OnDisable() { CEventManager::RemoveListeners(this); }

void StartPlayerNameScreen::Update() {
    if (m_IsScreenOpen) ShopHold::KeepStill();
}

void StartPlayerNameScreen::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    if (!Preferences::HasKey("SignInMethod")) Init(true);
}

// The order of the checks matters: an unfinished tutorial stops everything, and a failed login is
// only logged. After that, a missing name opens the screen, on Android only with a valid login.
void StartPlayerNameScreen::Init(bool isLoginFailed) {
    if (!CPlayerData::m_HasFinishedTutorial) return;
    if (isLoginFailed) return Log::Message("Show login failed screen");
    if (IsValidName(CPlayerData::GetPlayerName())) {
        // With a valid name the group just follows the open flag, so it is hidden unless the
        // player is still in the screen.
        m_ScreenGroup->SetActive(m_IsScreenOpen);
        ShowName();
    } else if (Device::Get().Platform() != PlatformKind::Android || BackendLogin::PlayerLoginIsValid()) {
        // Tested here as well, so Init does nothing offline instead of starting the wait in
        // OpenScreen.
        if (GameInstance::m_IsOnline) OpenScreen();
    }
}

void StartPlayerNameScreen::OpenScreen() {
    if (!GameInstance::m_IsOnline) {
        // Repeated calls while offline share one waiting routine; without this test each would
        // start another.
        if (!m_WaitForConnection.IsRunning()) m_WaitForConnection = StartRoutine(OpenOnceOnline());
        return;
    }
    m_IsScreenOpen = true;
    m_Hold.Take();
    BackendLogin::TestConnectionValid();
    m_ConfirmGroup->SetActive(false);
    m_ScreenGroup->SetActive(true);
}

Routine StartPlayerNameScreen::OpenOnceOnline() {
    // The first test comes a full interval after the start, and later ones keep to that schedule:
    // started at 100 s, they fall due at 115, 130 and so on. The online flag itself is read every
    // frame.
    for (double nextProbe = Time::Elapsed() + kSecondsBetweenProbes; !GameInstance::m_IsOnline;) {
        if (Time::Elapsed() >= nextProbe) {
            nextProbe += kSecondsBetweenProbes;
            BackendLogin::TestConnectionValid();
        }
        co_await NextFrame();
    }
    OpenScreen();
}

void StartPlayerNameScreen::CloseScreen() {
    // An invalid name keeps the screen open and has a random one generated, which the player then
    // has to confirm in turn.
    if (!IsValidName(CPlayerData::GetPlayerName())) {
        Log::Message("Invalid name");
        return m_RenameUI->GenerateRandomName();
    }
    m_IsScreenOpen = false;
    m_Hold.Release();
    PlaceObjectManager::SetDontAllowTap();
    m_ScreenGroup->SetActive(false);
    ShowName();
    CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::DonePlayerName));
}

void StartPlayerNameScreen::OnPressConfirmName() {
    SoundManager::GenericConfirm();
    // Refreshes the label first, so the question shows the name as it is stored now.
    ShowName();
    m_ConfirmGroup->SetActive(true);
}

void StartPlayerNameScreen::OnPressConfirmScreenYes() {
    SoundManager::GenericConfirm();
    // Hidden before CloseScreen, which may refuse; the player is then back at the name entry.
    m_ConfirmGroup->SetActive(false);
    CloseScreen();
}

void StartPlayerNameScreen::OnPressConfirmScreenNo() {
    SoundManager::GenericCancel();
    m_ConfirmGroup->SetActive(false);
}

// The rename control hears the record after this screen does, and only then stores the name.
void StartPlayerNameScreen::OnUpdateDisplayNameStatus(const CBackendEvent_UpdateDisplayNameStatus&) {
    After(0, [this] { ShowName(); });
}

void StartPlayerNameScreen::ShowName() {
    // Escaped so that markup characters in a name appear as typed instead of formatting the text.
    const std::string name = EscapeMarkup(CPlayerData::GetPlayerName());
    m_ConfirmName->SetText(name);
    for (UIText* text : m_NameTextUpdateList) text->SetText(name);
}

}  // namespace mg
