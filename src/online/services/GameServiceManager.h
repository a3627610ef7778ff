#pragma once

// Signs the player in to the platform's game service, and from there to the backend. It chooses the login road at
// start, and whatever goes wrong on the game service's road ends on the device's.

#include "core/events/CSingleton.h"
#include "engine/device/DeviceTypes.h"

namespace mg {

class GameServiceManager : public CSingleton<GameServiceManager> {
public:
    static void GameServiceCheck();
    static void ConnectGameService();
    static bool IsAvailable();
    static bool IsAuthenticated();
    // With a login held they link the game service's account to it; without one they log in.
    static void LoadExternalAuthenticationCredentials();
    static void AuthenticationCompletion(bool success);

    // Switching saves to the cloud first, then restarts on the device's own account. Otherwise the login stays.
    static void SignOut(bool switchAccount);
    static void SignOutAndRestart();

    static inline bool m_PlayerHasLoggedIn = false;

private:
    void Awake() override { KeepFirstInstance(); }
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static Routine DelayedStartCheck();
    static void OnAuthStatusChange(AuthStatus status, const DeviceError& error);
    static void OnPlayerLoginSuccess();
    static void LoginAsSignedInPlayer();
    static void FallBackToDevice();
    static void LeaveGameService();
};

}  // namespace mg
