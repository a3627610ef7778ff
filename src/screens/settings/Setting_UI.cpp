// The screen itself, its switches, the language, saving and the links.

#include "screens/settings/Setting_UI.h"

#include "core/audio/SoundManager.h"
#include "core/content/Settings.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/flow/CGameManager.h"
#include "core/input/TouchManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "core/ui/kit/Buttons.h"
#include "engine/device/Device.h"
#include "engine/text/Markup.h"
#include "online/backend/BackendLogin.h"
#include "online/notifications/PushNotificationManager.h"
#include "online/services/GameServiceManager.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

constexpr int kLastStepNotWorthSaving = 4;

// Order matters: MarkCurrentLanguage pairs entry i with m_LanguageButtons[i], so the buttons have
// to be made in this order. OnPressLanguageSelect looks an entry up by its buttonValue and passes
// its code to Localization.
constexpr Setting_UI::Language kLanguages[] = {
    {"English", "en", "English"},  {"France", "fr", "Français"},      {"Germany", "de", "Deutsch"},
    {"Spanish", "es", "Español"},  {"ChineseT", "zh-TW", "繁體中文"}, {"ChineseS", "zh-CN", "简体中文"},
    {"Korean", "ko", "한국어"},    {"Japanese", "ja", "日本語"},      {"Portuguese", "pt", "Português"},
    {"Italian", "it", "Italiano"}, {"Russian", "ru", "Русский"},      {"Hindi", "hi", "हिन्दी"},
    {"Thai", "th", "ไทย"},         {"Arabic", "ar", "العربية"},       {"Dutch", "nl", "Nederlands"},
};

// A decrease of 0 stands for full volume and 1 for none. Anything partial goes to 0, so a decrease
// of 0.4 is turned up to full and not off.
void ToggleVolume(float& decrease) {
    SoundManager::GenericConfirm();
    decrease = decrease == 0 ? 1 : 0;
    SoundManager::Instance()->EvaluateSoundVolume();
}

void OpenLink(std::string_view setting) { Device::Get().OpenUrl(Settings::Get<std::string>(setting)); }

}  // namespace

std::span<const Setting_UI::Language> Setting_UI::Languages() { return kLanguages; }

// These listeners last as long as the component is enabled, even while m_ScreenGroup is hidden, so
// a forced cloud save works with the settings closed and OnPressBackButton has to check for
// itself.
void Setting_UI::OnEnable() {
    CEventManager::AddListener(this, &Setting_UI::OnGameServiceLoginSuccess);
    CEventManager::AddListener(this, &Setting_UI::OnTutorialFinished);
    CEventManager::AddListener(this, &Setting_UI::ForceCloudSave);
    CEventManager::AddListener(this, &Setting_UI::OnPressBackButton);
}

void Setting_UI::OnDisable() { CEventManager::RemoveListeners(this); }

void Setting_UI::OpenScreen() {
    m_Hold.Take([this] { CloseScreen(); });
    PlaceObjectManager::SetDontAllowTap();
    SoundManager::GenericMenuOpen();
    m_ScreenGroup->SetActive(true);
    // OnPressSaveGame turns this on and leaves it on, so each opening starts with it hidden.
    m_SavingScreen->SetActive(false);
    m_NameText->SetText(EscapeMarkup(CPlayerData::GetPlayerName()));
    m_VersionText->SetText([] { return Translate("Version"_t) + " " + Device::kApplicationVersion; });
    ShowSignedIn(GameServiceManager::IsAuthenticated());
    // Sets the switches at once; it has to follow SetActive(true), because Update returns early
    // while the group is hidden.
    Update();
}

void Setting_UI::CloseScreen() {
    // While button presses are not allowed nothing changes, so the hold and the screen stay
    // together.
    if (!TouchManager::AllowsButtonPress()) return;
    m_Hold.Release();
    PlaceObjectManager::SetDontAllowTap();
    SoundManager::GenericMenuClose();
    m_ScreenGroup->SetActive(false);
    // Lets the next visit make one full cloud save again.
    m_HasForcedCloudSave = false;
}

// The switches follow player state, because a refused permission turns one off later, behind the player's back.
void Setting_UI::Update() {
    if (!m_ScreenGroup->IsActiveSelf()) return;
    // A volume switch is on only at full volume: a slider at 0.75 leaves a decrease of 0.25 and
    // shows it off.
    m_MusicButtonChecker->SetOn(CPlayerData::m_MusicVolumeDecrease == 0);
    m_SFXButtonChecker->SetOn(CPlayerData::m_SoundVolumeDecrease == 0);
    m_NotificationButtonChecker->SetOn(CPlayerData::m_EnablePushNotification);
    m_OffsetTopUIChecker->SetOn(CPlayerData::m_EnableTopUIOffset);
}

// Back closes one thing at a time, the first open dialog in this order. The saving and connecting
// screens swallow the press, so a wait can't be dismissed, and the settings close only when no
// listed dialog is up.
void Setting_UI::OnPressBackButton(const CEventPlayer_OnPressBackButton& event) {
    const auto shows = [](const auto*... dialog) { return (dialog->IsActiveSelf() || ...); };
    if (event.m_IsAtMainMenu || !shows(m_ScreenGroup)) return;
    if (shows(m_LanguageScreen)) return CloseLanguageScreen();
    if (shows(m_SavingScreen, m_ConnectGameServiceLoadingScreen)) return;
    if (shows(m_PromptLinkGrp)) return ClosePromptConnectGameServiceScreen();
    if (shows(m_PromptUnlinkGameServiceGrp)) return CloseSignOutScreen();
    if (shows(m_DeleteAccountScreen, m_DeleteAccountCancelScreen)) return CloseDeleteAccountScreen();
    if (shows(m_DeleteAccountConfimedScreen, m_DeleteAccountCancelConfimedScreen)) {
        return OnPressCloseDeleteConfirmScreen(false);
    }
    CloseScreen();
}

void Setting_UI::OnPressMusicButton() { ToggleVolume(CPlayerData::m_MusicVolumeDecrease); }

void Setting_UI::OnPressSFXButton() { ToggleVolume(CPlayerData::m_SoundVolumeDecrease); }

void Setting_UI::OnPressNotificationButton() {
    SoundManager::GenericConfirm();
    CPlayerData::m_EnablePushNotification = !CPlayerData::m_EnablePushNotification;
    if (CPlayerData::m_EnablePushNotification) PushNotificationManager::RegisterNotification();
}

void Setting_UI::OnPressOffsetTopUIButton() {
    SoundManager::GenericConfirm();
    CPlayerData::m_EnableTopUIOffset = !CPlayerData::m_EnableTopUIOffset;
}

void Setting_UI::UpdatePercentMusicVolume(float percent) {
    // The value runs from 0 to 1, not to 100: 0.75 stores a decrease of 0.25.
    CPlayerData::m_MusicVolumeDecrease = 1 - percent;
    SoundManager::Instance()->EvaluateSoundVolume();
}

void Setting_UI::UpdatePercentSFXVolume(float percent) {
    CPlayerData::m_SoundVolumeDecrease = 1 - percent;
    SoundManager::Instance()->EvaluateSoundVolume();
}

void Setting_UI::OnPressSaveGame() {
    SoundManager::GenericConfirm();
    m_SavingScreen->SetActive(true);
    // Subgroup step 4 of the first tutorial group is still skipped, step 5 is saved. The saving
    // screen is already up by then, and the cloud countdown is left alone.
    const bool hasJustBegun = !CPlayerData::m_HasFinishedTutorial && CPlayerData::m_TutorialIndex == 0 &&
                              CPlayerData::m_TutorialSubgroupIndex <= kLastStepNotWorthSaving;
    if (hasJustBegun) return;
    // The exchange returns the old flag while setting it: the first save of a visit starts the
    // routine that goes on to the cloud, and later ones call only SaveGameData.
    if (std::exchange(m_HasForcedCloudSave, true)) {
        CGameManager::Instance()->SaveGameData(false);
    } else {
        StartRoutine(DelayForceSave());
    }
    CPlayerData::m_CloudSaveCountdown = 0;
}

// The first wait hands control back, so OnPressSaveGame finishes before any saving starts.
// SaveGameData comes before the cloud save, and the file lock is released just ahead of the
// latter.
Routine Setting_UI::DelayForceSave() {
    co_await Seconds(0.01f);
    CGameManager::Instance()->SaveGameData(false);
    co_await Seconds(0.04f);
    BackendLogin::ReleaseCloudFileLock();
    CGameManager::SaveGameToCloud();
}

void Setting_UI::OnPressBackgroundSaveGame() {
    OnPressSaveGame();
    m_SavingScreen->SetActive(false);
}

// Whoever asks is about to leave this account or the game, so a save of a moment ago must not hold this one back.
void Setting_UI::ForceCloudSave(const CEventPlayer_ForceCloudSave&) {
    CGameManager::m_HasSavedGame = false;
    // With the flag false OnPressSaveGame takes the routine to the cloud, even if this visit has
    // already saved.
    m_HasForcedCloudSave = false;
    OnPressSaveGame();
}

void Setting_UI::OnPressCloseCloudSavePromptBar() { SoundManager::GenericCancel(); }

void Setting_UI::OnTutorialFinished(const CEventPlayer_TutorialFinished&) { CPlayerData::m_CloudSaveCountdown = 0; }

void Setting_UI::OnPressLanguage() {
    SoundManager::GenericConfirm();
    MarkCurrentLanguage();
    m_LanguageScreen->SetActive(true);
}

void Setting_UI::CloseLanguageScreen() {
    SoundManager::GenericCancel();
    m_LanguageScreen->SetActive(false);
}

void Setting_UI::OnPressLanguageSelect(std::string_view language) {
    SoundManager::GenericConfirm();
    // An unknown value matches no entry and keeps the current language, though the change is still
    // announced. The new language is set first, because MarkCurrentLanguage reads it back.
    for (const Language& offered : kLanguages) {
        if (offered.buttonValue == language) Localization::SetLanguage(offered.code);
    }
    CEventManager::QueueEvent(CEventPlayer_OnLanguageChanged());
    GameInstance::OnLanguageChanged();
    MarkCurrentLanguage();
}

Routine Setting_UI::DelaySwitchToArabic() {
    co_await Seconds(1);
    Localization::SetLanguage("ar");
}

Routine Setting_UI::DelayGoToMainScreen() {
    co_await Seconds(0.2f);
    GameInstance::m_CurrentSceneIndex = 0;
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(ELevelName::Start));
}

void Setting_UI::MarkCurrentLanguage() {
    // Relies on there being no more buttons than the 15 entries of kLanguages, as the index goes
    // into both.
    for (std::size_t i = 0; i < m_LanguageButtons.size(); ++i) {
        const bool isCurrent = kLanguages[i].code == Localization::CurrentLanguage();
        m_LanguageButtons[i]->SetStyle(isCurrent ? kit::ButtonStyle::Confirm : kit::ButtonStyle::Neutral);
    }
}

void Setting_UI::OnPressRateButton() { CGameManager::GoToStoreLink(); }
void Setting_UI::GoToPrivacyPolicy() { OpenLink("privacyPolicyLink"); }
void Setting_UI::GoToTermsCondition() { OpenLink("termsLink"); }
void Setting_UI::OnPressDiscordButton() { OpenLink("chatServerLink"); }

void Setting_UI::OnPressMoreGamesButton() {
    // Every platform but the iPhone gets the Android link.
    OpenLink(Device::Get().Platform() == PlatformKind::IPhone ? "otherGameIPhoneLink" : "otherGameAndroidLink");
}

}  // namespace mg
