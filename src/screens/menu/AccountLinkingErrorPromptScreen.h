#pragma once

// Asks what to do when this device, or the game service's account, already belongs to another shop.

#include "engine/scene/Component.h"

namespace mg {

struct CBackendEvent_DeviceAlreadyLinkedPrompt;
struct CBackendEvent_GameServiceAlreadyLinkedPrompt;

class AccountLinkingErrorPromptScreen : public Component {
private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDeviceAlreadyLinkedPrompt(const CBackendEvent_DeviceAlreadyLinkedPrompt&);
    void OnGameServiceAlreadyLinkedPrompt(const CBackendEvent_GameServiceAlreadyLinkedPrompt&);
    void OnPressForceLinkDevice();
    void OnPressCancelLinkDevice() { CloseScreen(); }
    void OnPressCancelSwitchGameServiceAccount();
    void OnPressLLoginToOtherGameServiceAccount();
    void SwitchAccount();
    void CloseScreen();

    Node* m_GameServiceAlreadyLinkedPrompt = nullptr;
    Node* m_DeviceAlreadyLinkedPrompt = nullptr;
};

}  // namespace mg
