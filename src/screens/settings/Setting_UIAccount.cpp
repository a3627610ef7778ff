// The game service's account, and the deletion of the player's own.

#include "core/audio/SoundManager.h"
#include "core/events/AccountEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/player/CPlayerData.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/ui/UIImage.h"
#include "online/backend/BackendLogin.h"
#include "online/services/GameServiceManager.h"
#include "screens/settings/PlayerName.h"
#include "screens/settings/Setting_UI.h"

namespace mg {
namespace {

// A sign-in that is refused never gets as far as a link, and so brings no answer.
constexpr float kConnectPatience = 10;

}  // namespace

// Only the alpha differs: the icon stays white and drops to half opacity when signed out.
void Setting_UI::ShowSignedIn(bool isSignedIn) { m_ConnectedImage->m_Color = kWhite.WithAlpha(isSignedIn ? 1 : 0.5f); }

// The icon follows the result whether the login worked or not. Where the platform is Other this
// event also ends the wait; elsewhere the loading dialog stays until the link answer or the
// timeout.
void Setting_UI::OnGameServiceLoginSuccess(const CEventPlayer_OnGameServiceLoginSuccess& event) {
    ShowSignedIn(event.m_LoginSuccess);
    // Only phones go on to link the account.
    if (Device::Get().Platform() == PlatformKind::Other) EndConnecting();
}

// One button serves both directions. The service is asked at the moment of the press, so the
// choice doesn't depend on what the icon last showed.
void Setting_UI::OpenPromptConnectGameServiceScreen() {
    if (GameServiceManager::IsAuthenticated()) return OnPressOpenUnlinkGameServicePrompt();
    SoundManager::GenericMenuOpen();
    m_PromptLinkGrp->SetActive(true);
}

void Setting_UI::ClosePromptConnectGameServiceScreen() {
    SoundManager::GenericMenuClose();
    m_PromptLinkGrp->SetActive(false);
}

// Swaps the prompt for the loading dialog, which has no button of its own. The link answer or the
// timeout takes it down again, both through EndConnecting.
void Setting_UI::OnPressGameServiceConnect() {
    SoundManager::GenericConfirm();
    GameServiceManager::ConnectGameService();
    m_PromptLinkGrp->SetActive(false);
    m_ConnectGameServiceLoadingScreen->SetActive(true);
    CEventManager::AddListener(this, &Setting_UI::OnLinkGameServiceCallback);
    m_ConnectTimeout = After(kConnectPatience, [this] { EndConnecting(); });
}

void Setting_UI::OnLinkGameServiceCallback(const CBackendEvent_LinkGameServiceCallback&) { EndConnecting(); }

// Undoes what OnPressGameServiceConnect set up. If the answer comes after 3 seconds, the remaining
// 7 of the timeout are cancelled here.
void Setting_UI::EndConnecting() {
    CEventManager::RemoveListener(this, &Setting_UI::OnLinkGameServiceCallback);
    m_ConnectTimeout.Stop();
    m_ConnectGameServiceLoadingScreen->SetActive(false);
}

void Setting_UI::OnPressOpenUnlinkGameServicePrompt() {
    SoundManager::GenericMenuOpen();
    m_PromptUnlinkGameServiceGrp->SetActive(true);
}

void Setting_UI::CloseSignOutScreen() {
    SoundManager::GenericConfirm();
    m_PromptUnlinkGameServiceGrp->SetActive(false);
}

// The icon is dimmed here directly rather than on a login event.
void Setting_UI::OnPressGameServiceSignOut() {
    CloseSignOutScreen();
    GameServiceManager::SignOut(true);
    ShowSignedIn(false);
}

// The four dialogs exclude each other: the one equal to the argument is shown and the rest are
// hidden. Since Build has filled all four pointers, nullptr equals none of them and hides them
// all.
void Setting_UI::ShowDeletionDialog(const Node* dialog) {
    for (Node* other : {m_DeleteAccountScreen, m_DeleteAccountCancelScreen, m_DeleteAccountConfimedScreen,
                        m_DeleteAccountCancelConfimedScreen}) {
        other->SetActive(other == dialog);
    }
}

// The flag picks the question: keep the account if it is already marked, delete it if not.
// Listening starts before either dialog can send its request.
void Setting_UI::OnPressDeleteAccount() {
    SoundManager::GenericConfirm();
    ShowDeletionDialog(CPlayerData::m_IsDeletingAccount ? m_DeleteAccountCancelScreen : m_DeleteAccountScreen);
    CEventManager::AddListener(this, &Setting_UI::OnDeleteAccountCallback);
}

// The argument says whether a deletion is being withdrawn, so false asks for one. The dialog stays
// up until OnDeleteAccountCallback replaces it.
void Setting_UI::OnPressConfirmDeleteAccount() {
    SoundManager::GenericConfirm();
    BackendLogin::Server_MarkDeletion(false);
}

void Setting_UI::OnPressCancelDeleteAccount() {
    SoundManager::GenericConfirm();
    BackendLogin::Server_MarkDeletion(true);
}

// Keeps the local flag in step with the answer, so the next press opens the right question. With
// m_IsCancelDelete false, the flag becomes true, the confirmation with its Quit button appears,
// and a later press offers to keep the account.
void Setting_UI::OnDeleteAccountCallback(const CBackendEvent_Server_DeleteAccountCallback& event) {
    CEventManager::RemoveListener(this, &Setting_UI::OnDeleteAccountCallback);
    CPlayerData::m_IsDeletingAccount = !event.m_IsCancelDelete;
    ShowDeletionDialog(event.m_IsCancelDelete ? m_DeleteAccountCancelConfimedScreen : m_DeleteAccountConfimedScreen);
}

// Form without arguments, as the view's cancel helper accepts only a member function that takes
// none.
void Setting_UI::CloseDeleteAccountScreen() { OnPressCloseDeleteConfirmScreen(false); }

void Setting_UI::OnPressCloseDeleteConfirmScreen(bool quitGame) {
    SoundManager::GenericCancel();
    ShowDeletionDialog(nullptr);
    if (quitGame) Engine::Quit();
}

void Setting_UI::OnKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event) {
    if (IsTooShort(event.m_Text)) return;
    BackendLogin::UpdateUserDisplayName(event.m_Text);
    CPlayerData::SetPlayerName(event.m_Text);
    // Queued after the name is stored, so a listener that reads CPlayerData finds the new one.
    CEventManager::QueueEvent(CBackendEvent_UpdateDisplayNameStatus(true, {}));
}

}  // namespace mg
