#pragma once

// Answers a lost connection by restarting the game, silently at first. After two restarts in a row the game carries
// on offline until the connection is back; the backend login keeps trying meanwhile.

#include "engine/scene/Component.h"

namespace mg {

class NoInternetConnectionScreen : public Component {
private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class Record>
    void OnConnectionLost(const Record&) {
        ShowConnectionErrorAndResetGame();
    }
    template <class Record>
    void OnConnected(const Record&) {
        ReconnectSuccess();
    }
    void ShowConnectionErrorAndResetGame();
    void ReconnectSuccess();

    Node* m_ScreenGroup = nullptr;
    RoutineHandle m_CurrentCoroutine;
};

}  // namespace mg
