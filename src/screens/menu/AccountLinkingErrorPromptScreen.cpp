/*
 * Reacts to two backend events by showing the matching prompt, then carries out the player's
 * answer. Every answer ends in CloseScreen, which hides both prompts, so no handler needs to know
 * which one was open. Cancelling and forcing a link finish at once, whereas switching account
 * waits for a cloud save before it signs out and restarts.
 */
#include "screens/menu/AccountLinkingErrorPromptScreen.h"

#include "core/audio/SoundManager.h"
#include "core/events/CEventManager.h"
#include "core/player/GameInstance.h"
#include "engine/device/Device.h"
#include "online/backend/BackendLogin.h"
#include "online/backend/BackendSaveData.h"
#include "online/backend/UpdatingServerScreen.h"
#include "online/services/GameServiceManager.h"

namespace mg {

void AccountLinkingErrorPromptScreen::OnEnable() {
    CEventManager::AddListener(this, &AccountLinkingErrorPromptScreen::OnDeviceAlreadyLinkedPrompt);
    CEventManager::AddListener(this, &AccountLinkingErrorPromptScreen::OnGameServiceAlreadyLinkedPrompt);
}

void AccountLinkingErrorPromptScreen::OnDisable() { CEventManager::RemoveListeners(this); }

void AccountLinkingErrorPromptScreen::OnDeviceAlreadyLinkedPrompt(const CBackendEvent_DeviceAlreadyLinkedPrompt&) {
    SoundManager::GenericMenuOpen();
    m_DeviceAlreadyLinkedPrompt->SetActive(true);
}

void AccountLinkingErrorPromptScreen::OnGameServiceAlreadyLinkedPrompt(
    const CBackendEvent_GameServiceAlreadyLinkedPrompt&) {
    SoundManager::GenericMenuOpen();
    m_GameServiceAlreadyLinkedPrompt->SetActive(true);
}

// On a platform that is neither Android nor iPhone no link is forced, and the prompt just closes.
void AccountLinkingErrorPromptScreen::OnPressForceLinkDevice() {
    if (Device::Get().Platform() == PlatformKind::Android) BackendLogin::ForceLinkAndroidDevice();
    if (Device::Get().Platform() == PlatformKind::IPhone) BackendLogin::ForceLinkIOSDevice();
    CloseScreen();
}

void AccountLinkingErrorPromptScreen::OnPressCancelSwitchGameServiceAccount() {
    // Declining the switch also signs out of the game service, so the conflicting account does not
    // stay signed in.
    GameServiceManager::SignOut(false);
    CloseScreen();
}

void AccountLinkingErrorPromptScreen::OnPressLLoginToOtherGameServiceAccount() {
    UpdatingServerScreen::OpenScreen();
    // SwitchAccount runs as a callback of the save, because it logs out and restarts.
    BackendSaveData::AfterForcedCloudSave({this, [this] { SwitchAccount(); }});
}

void AccountLinkingErrorPromptScreen::SwitchAccount() {
    GameServiceManager::SignOut(false);
    // Both values are set before LogoutAndRestart, so the restart already finds them.
    SetSignInMethod(SignInMethod::GameService);
    GameInstance::m_LoadingDifferentAccount = false;
    BackendLogin::LogoutAndRestart();
    CloseScreen();
}

void AccountLinkingErrorPromptScreen::CloseScreen() {
    SoundManager::GenericMenuClose();
    m_DeviceAlreadyLinkedPrompt->SetActive(false);
    m_GameServiceAlreadyLinkedPrompt->SetActive(false);
}

}  // namespace mg
