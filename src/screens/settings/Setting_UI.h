/*
 * Declares one component that builds its view up front, keeps pointers to the nodes it has to
 * change later, and shows, hides or recolours them as things happen. The language list and the
 * dialogs hang below the settings' own root, so that root must exist before they are built.
 * Presses arrive through callbacks bound during building, while answers about the account arrive
 * as events that swap or close dialogs. Whether the player is signed in or being deleted is kept
 * in GameServiceManager and CPlayerData, not here.
 */
#pragma once

// The settings: switches, language, the manual save, the game service's account, account deletion and the outbound
// links. It also carries out the forced cloud saves that other screens ask for, open or not.

#include <span>
#include <string>

#include "core/ui/ShopHold.h"
#include "engine/scene/Component.h"

namespace mg {

class UIImage;
class UIText;
struct CBackendEvent_LinkGameServiceCallback;
struct CBackendEvent_Server_DeleteAccountCallback;
struct CEventPlayer_ForceCloudSave;
struct CEventPlayer_OnGameServiceLoginSuccess;
struct CEventPlayer_OnPressBackButton;
struct CEventPlayer_TutorialFinished;
struct CEventPlayer_WaitForKeyboardInput;

namespace kit {
class Parent;
class PushButton;
class Switch;
}  // namespace kit

class Setting_UI : public Component {
public:
    // buttonValue is what a press hands to OnPressLanguageSelect, code becomes part of the
    // button's node name, and ownName is shown as it stands, untranslated. These are views, so the
    // text behind them has to outlive the entry.
    struct Language {
        std::string_view buttonValue, code, ownName;
    };
    // The storage behind the span has to outlive the screen, because each language button keeps a
    // reference to its entry and reads it when pressed.
    static std::span<const Language> Languages();

    void OpenScreen();
    void CloseScreen();

    static void UpdatePercentMusicVolume(float percent);
    static void UpdatePercentSFXVolume(float percent);
    void OnPressLanguageSelect(std::string_view language);
    static void OnPressCloseCloudSavePromptBar();
    static void OnPressLoadGame() {}
    static void GoToFacebookGroup() {}

    // No flow of the game starts these.
    static Routine DelaySwitchToArabic();
    static Routine DelayGoToMainScreen();
    static void OnKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event);

private:
    void Build() override;
    void BuildSwitches(kit::Parent body);
    void BuildButtons(kit::Parent body);
    void BuildLanguageList();
    void BuildDialogs();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPressBackButton(const CEventPlayer_OnPressBackButton& event);

    // Static handlers need no screen object, so the view takes them as plain functions. The others
    // are bound through a lambda that captures this.
    static void OnPressMusicButton();
    static void OnPressSFXButton();
    static void OnPressNotificationButton();
    static void OnPressOffsetTopUIButton();

    void OnPressSaveGame();
    void OnPressBackgroundSaveGame();
    void ForceCloudSave(const CEventPlayer_ForceCloudSave&);
    static Routine DelayForceSave();
    void OnTutorialFinished(const CEventPlayer_TutorialFinished&);

    void OnPressLanguage();
    void CloseLanguageScreen();
    void MarkCurrentLanguage();

    void OpenPromptConnectGameServiceScreen();
    void ClosePromptConnectGameServiceScreen();
    void OnPressGameServiceConnect();
    void OnPressOpenUnlinkGameServicePrompt();
    void CloseSignOutScreen();
    void OnPressGameServiceSignOut();
    void OnGameServiceLoginSuccess(const CEventPlayer_OnGameServiceLoginSuccess& event);
    void OnLinkGameServiceCallback(const CBackendEvent_LinkGameServiceCallback&);
    // Shared end of a sign-in attempt, reached from the link answer, from the timeout and, on one
    // platform kind, from the login event.
    void EndConnecting();
    void ShowSignedIn(bool isSignedIn);

    void OnPressDeleteAccount();
    void CloseDeleteAccountScreen();
    static void OnPressConfirmDeleteAccount();
    static void OnPressCancelDeleteAccount();
    void OnDeleteAccountCallback(const CBackendEvent_Server_DeleteAccountCallback& event);
    void OnPressCloseDeleteConfirmScreen(bool quitGame);
    // Shows one of the four deletion dialogs, or none.
    void ShowDeletionDialog(const Node* dialog);

    static void OnPressRateButton();
    static void GoToPrivacyPolicy();
    static void GoToTermsCondition();
    static void OnPressDiscordButton();
    static void OnPressMoreGamesButton();

    // Null until Build fills them, so no handler that touches a node may run earlier.
    Node* m_ScreenGroup = nullptr;
    UIText* m_NameText = nullptr;
    UIText* m_VersionText = nullptr;
    kit::Switch* m_MusicButtonChecker = nullptr;
    kit::Switch* m_SFXButtonChecker = nullptr;
    kit::Switch* m_NotificationButtonChecker = nullptr;
    kit::Switch* m_OffsetTopUIChecker = nullptr;
    // Icon of the game account button, opaque when signed in and half transparent otherwise.
    UIImage* m_ConnectedImage = nullptr;

    Node* m_LanguageScreen = nullptr;
    // Filled in the order of Languages(), so index i here belongs to entry i there.
    std::vector<kit::PushButton*> m_LanguageButtons;
    Node* m_SavingScreen = nullptr;
    Node* m_PromptLinkGrp = nullptr;
    Node* m_PromptUnlinkGameServiceGrp = nullptr;
    Node* m_ConnectGameServiceLoadingScreen = nullptr;
    Node* m_DeleteAccountScreen = nullptr;
    Node* m_DeleteAccountCancelScreen = nullptr;
    Node* m_DeleteAccountConfimedScreen = nullptr;
    Node* m_DeleteAccountCancelConfimedScreen = nullptr;

    // Pending while a sign-in is awaited. EndConnecting stops it, so an old timeout can't close
    // the loading dialog of a later attempt.
    RoutineHandle m_ConnectTimeout;
    bool m_HasForcedCloudSave = false;
    ShopHold m_Hold;
};

}  // namespace mg
