#pragma once

// Tells the player of a newer version and leads to the store. It also holds the dialog that mails an error's text.

#include <string>

#include "engine/scene/Component.h"

namespace mg {

class UIText;
struct CEventPlayer_OpenCrashReportScreen;
struct CEventUI_GameVersionNotLatest;

class BuildUpdateScreen : public Component {
public:
    void OpenScreen();
    void CloseScreen();
    void OpenCrashErrorScreen();
    void CloseReportErrorScreen();

    // The link that writes a mail about the error.
    static std::string ReportLink(const std::string& errorText);

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameVersionNotLatest(const CEventUI_GameVersionNotLatest& event);
    void OnOpenCrashReportScreen(const CEventPlayer_OpenCrashReportScreen& event);
    static void OnPressUpdate();
    void OnPressReportError();

    Node* m_ScreenGroup = nullptr;
    UIText* m_CurrentVersionText = nullptr;
    UIText* m_LatestVersionText = nullptr;
    Node* m_ReportErrorScreen = nullptr;
    std::string m_CrashString;
};

}  // namespace mg
