/*
 * Opens one of two independent dialogs when its event arrives: the update prompt, filled with both
 * version numbers, or the error report, which keeps the event's text until the player chooses to
 * send it. Closing one leaves the other as it was.
 */
#include "screens/menu/BuildUpdateScreen.h"

#include "core/content/Settings.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/flow/CGameManager.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/net/Url.h"
#include "engine/ui/UIText.h"

namespace mg {

void BuildUpdateScreen::OnEnable() {
    CEventManager::AddListener(this, &BuildUpdateScreen::OnGameVersionNotLatest);
    CEventManager::AddListener(this, &BuildUpdateScreen::OnOpenCrashReportScreen);
}

void BuildUpdateScreen::OnDisable() { CEventManager::RemoveListeners(this); }

void BuildUpdateScreen::OpenScreen() { m_ScreenGroup->SetActive(true); }
void BuildUpdateScreen::CloseScreen() { m_ScreenGroup->SetActive(false); }
void BuildUpdateScreen::OpenCrashErrorScreen() { m_ReportErrorScreen->SetActive(true); }
void BuildUpdateScreen::CloseReportErrorScreen() { m_ReportErrorScreen->SetActive(false); }

void BuildUpdateScreen::OnGameVersionNotLatest(const CEventUI_GameVersionNotLatest& event) {
    // Two decimals, so 1.5 is shown as 1.50.
    m_CurrentVersionText->SetText(fmt::format("{:.2f}", event.m_CurrentVersion));
    m_LatestVersionText->SetText(fmt::format("{:.2f}", event.m_LatestVersion));
    OpenScreen();
}

void BuildUpdateScreen::OnPressUpdate() {
    CGameManager::GoToStoreLink();
    Engine::Quit();
}

void BuildUpdateScreen::OnOpenCrashReportScreen(const CEventPlayer_OpenCrashReportScreen& event) {
    // Kept as a copy, because the player may press the button long after the event has been
    // handled. A later event replaces the text.
    m_CrashString = event.m_Text;
    OpenCrashErrorScreen();
}

void BuildUpdateScreen::OnPressReportError() { Device::Get().OpenUrl(ReportLink(m_CrashString)); }

// Works only from its argument and the settings, so a link can be made without a screen.
std::string BuildUpdateScreen::ReportLink(const std::string& errorText) {
    return MailLink(Settings::Get<std::string>("feedbackAddress"), "Korvane Error Report", "My Body\r\n" + errorText);
}

}  // namespace mg
