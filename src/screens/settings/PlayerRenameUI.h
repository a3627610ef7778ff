#pragma once

// Shows the player's name and changes it: typed on the keyboard, sent to the backend, stored once it is accepted.

#include <string>

#include "engine/scene/Component.h"

namespace mg {

class Term;
class UIText;
struct CBackendEvent_UpdateDisplayNameStatus;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_WaitForKeyboardInput;

class PlayerRenameUI : public Component {
public:
    void OnEditNameButtonPress();
    void GenerateRandomName();

    UIText* m_NameText = nullptr;

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) { ShowStoredName(); }

    void OnKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event);
    void SendName(std::string name);
    void OnUpdateDisplayNameStatus(const CBackendEvent_UpdateDisplayNameStatus& event);
    void ShowStoredName();
    void ShowError(const Term& error);

    UIText* m_ErrorText = nullptr;
    Node* m_UpdatingText = nullptr;
    std::string m_UpdatedName;
    bool m_WaitingInput = false;
};

}  // namespace mg
