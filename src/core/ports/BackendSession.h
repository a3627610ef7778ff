#pragma once

// The login to the backend, as the game's flow needs it.

#include <string>

namespace mg {

class BackendSession {
public:
    // Empty before a login.
    virtual std::string GetPlayerBackendID() const = 0;
    // Tells the backend that the player is here, so that time away counts from now.
    virtual void SetGameStartTimestamp() = 0;
    // The backend's figure for the time away has come in since the last restart: later pauses are not in it.
    virtual bool HasMeasuredTimeAway() const = 0;
    // Makes the login and all its loading run again after the scene reload.
    virtual void RestartGame() = 0;

protected:
    ~BackendSession() = default;
};

}  // namespace mg
