#pragma once

// Answers the window's close button. It writes the backup save, and waits for a forced cloud sync to end.
// A second close request quits at once.

#include "core/ui/ShopHold.h"
#include "engine/scene/Component.h"

namespace mg {

struct CEventPlayer_OnPressBackButton;
struct CEventPlayer_PlayerQuiting;

class QuitScreen : public Component {
public:
    void OpenScreen();
    void CloseScreen();
    void PressCloseGameButton();

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    bool TakeCloseRequest();
    void OnPlayerQuiting(const CEventPlayer_PlayerQuiting&) { OpenScreen(); }
    void OnPressBackButton(const CEventPlayer_OnPressBackButton&);
    Routine QuitOnceSynced();

    Node* m_ScreenGroup = nullptr;
    Node* m_LoadingScreenGroup = nullptr;
    bool m_ReadyToClose = false;
    bool m_WasAsked = false;
    ShopHold m_Hold;
};

}  // namespace mg
