#pragma once

// The records of the application's course: start-up, restart, quitting, language and the phone's services.

#include <string>

#include "core/events/CEvent.h"
#include "engine/base/Enum.h"

namespace mg {

// A scene, by the name under which it is defined.
MG_ENUM(ELevelName, Start);

// Player state is ready: once at start-up, and again after every restart.
struct CEventPlayer_GameDataFinishLoaded : CEvent {};
struct CEventPlayer_FinishHideLoadingScreen : CEvent {};

struct CEventPlayer_ChangeScene : CEvent {
    explicit CEventPlayer_ChangeScene(ELevelName sceneName) : m_SceneName(sceneName) {}
    ELevelName m_SceneName;
};

struct CEventPlayer_PlayerQuiting : CEvent {};
struct CEventPlayer_ForceCloudSave : CEvent {};
struct CEventPlayer_OnLanguageChanged : CEvent {};
struct CEventPlayer_VolumeChanged : CEvent {};
struct CEventPlayer_OnCloseOfflineReportScreen : CEvent {};

struct CEventPlayer_LoadAdComplete : CEvent {
    explicit CEventPlayer_LoadAdComplete(bool isSuccess) : m_IsSuccess(isSuccess) {}
    bool m_IsSuccess;
};

struct CEventPlayer_AppOpenAdComplete : CEvent {
    explicit CEventPlayer_AppOpenAdComplete(bool isSuccess) : m_IsSuccess(isSuccess) {}
    bool m_IsSuccess;
};

struct CEventPlayer_FinishedOstrelWatchAd : CEvent {
    explicit CEventPlayer_FinishedOstrelWatchAd(int adIndex) : m_AdIndex(adIndex) {}
    int m_AdIndex;  // The reward that was asked for.
};

struct CEventPlayer_OnGameServiceLoginSuccess : CEvent {
    explicit CEventPlayer_OnGameServiceLoginSuccess(bool loginSuccess) : m_LoginSuccess(loginSuccess) {}
    bool m_LoginSuccess;  // False on signing out.
};

struct CEventPlayer_OpenCrashReportScreen : CEvent {
    explicit CEventPlayer_OpenCrashReportScreen(std::string text) : m_Text(std::move(text)) {}
    std::string m_Text;
};

struct CEventUI_GameVersionNotLatest : CEvent {
    CEventUI_GameVersionNotLatest(float currentVersion, float latestVersion, std::string latestVersionString)
        : m_CurrentVersion(currentVersion),
          m_LatestVersion(latestVersion),
          m_LatestVersionString(std::move(latestVersionString)) {}
    float m_CurrentVersion;
    float m_LatestVersion;
    std::string m_LatestVersionString;
};

struct CEventUI_ShowMaintenanceBreak : CEvent {
    explicit CEventUI_ShowMaintenanceBreak(int breakTimeMinute) : m_BreakTimeMinute(breakTimeMinute) {}
    int m_BreakTimeMinute;  // Minutes left.
};

struct CEventUI_OpenRateScreen : CEvent {
    explicit CEventUI_OpenRateScreen(int eventCount) : m_EventCount(eventCount) {}
    int m_EventCount;
};

}  // namespace mg
