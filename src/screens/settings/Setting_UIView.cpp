/*
 * Builds the settings' node tree and binds each control to its handler. Build makes the hidden
 * root popup first, fills its body with the name, version, switches and menu buttons, and then
 * hangs the language list and the dialogs under that root. Pointers are kept just for the nodes
 * that handlers change later. Nothing here decides when a dialog appears; the handlers do that by
 * switching the stored roots on and off.
 */
#include "core/ui/kit/Dialog.h"
#include "core/ui/kit/Kit.h"
#include "screens/settings/Setting_UI.h"

namespace mg {

using namespace kit;

namespace {

// The name goes to the toggle's node, not to the row. The caller gets the toggle back so that its
// state can be set later, as none is given here.
Switch* SwitchRow(Parent list, std::string name, std::string_view sprite, const Term& text, Action onClick) {
    auto row = Row(list, {.gap = 24});
    Icon(row, sprite, 72);
    Label(row, text).AlignLeft().Grow();
    return Toggle(row, std::move(onClick)).Named(std::move(name));
}

// Gives the button's picture.
UIImage* MenuButton(Parent grid, std::string name, std::string_view sprite, const Term& text, ButtonStyle style,
                    Action onClick) {
    // The icon is returned instead of the button because the game account entry has to fade its
    // picture. The other callers ignore the result.
    auto button = Button(grid, style, std::move(onClick)).Named(std::move(name));
    auto icon = Icon(button, sprite, 66);
    Label(button, text).Outlined().AlignLeft().Grow().Height(84);
    return icon;
}

}  // namespace

void Setting_UI::Build() {
    auto popup = Popup(Layer(GetNode(), UILayer::Screen), "Settings"_t, [this] { CloseScreen(); });
    // Must be set before BuildLanguageList and BuildDialogs, which use it as their parent. It
    // starts hidden, so building the settings doesn't open them.
    m_ScreenGroup = popup.root.Hidden();
    auto heading = Row(popup.body, {.gap = 24});
    // Both labels are created without text, and their pointers are kept so that it can be filled
    // in later.
    m_NameText = Label(heading, TextStyle::Heading).OneLine().AlignLeft().Grow();
    m_VersionText = Label(heading, TextStyle::Small);
    BuildSwitches(popup.body);
    BuildButtons(popup.body);
    BuildLanguageList();
    BuildDialogs();
}

void Setting_UI::BuildSwitches(Parent body) {
    auto list = Inset(Column(body, {.padding = {24, 6}}));
    // The handlers take no argument, so a press doesn't tell them the switch's new state.
    m_MusicButtonChecker = SwitchRow(list, "MusicSwitch", "icons/music", "Music"_t, OnPressMusicButton);
    m_SFXButtonChecker = SwitchRow(list, "SoundSwitch", "icons/sound", "Sound effects"_t, OnPressSFXButton);
    m_NotificationButtonChecker =
        SwitchRow(list, "NotificationSwitch", "icons/bell", "Notifications"_t, OnPressNotificationButton);
    m_OffsetTopUIChecker =
        SwitchRow(list, "OffsetSwitch", "icons/phone", "Lower the top bar"_t, OnPressOffsetTopUIButton);
}

void Setting_UI::BuildButtons(Parent body) {
    using enum ButtonStyle;
    auto grid = Grid(body, 2, {.gap = 18});
    // Handlers that work on this screen are wrapped in a lambda holding this, so the buttons must
    // not outlive the component. Static handlers further down are passed as they are.
    MenuButton(grid, "LanguageButton", "icons/globe", "Language"_t, Neutral, [this] { OnPressLanguage(); });
    MenuButton(grid, "SaveButton", "icons/cloud", "Save game"_t, Confirm, [this] { OnPressSaveGame(); });
    // ShowSignedIn changes this picture's opacity, which is why this is the one icon kept.
    m_ConnectedImage = MenuButton(grid, "GameServiceButton", "icons/trophy", "Game account"_t, Neutral,
                                  [this] { OpenPromptConnectGameServiceScreen(); });
    MenuButton(grid, "RateButton", "icons/star", "Rate the game"_t, Neutral, OnPressRateButton);
    MenuButton(grid, "ChatButton", "icons/chat", "Community"_t, Neutral, OnPressDiscordButton);
    MenuButton(grid, "MoreGamesButton", "icons/gift", "More games"_t, Neutral, OnPressMoreGamesButton);
    MenuButton(grid, "PrivacyButton", "icons/lock", "Privacy policy"_t, Brand, GoToPrivacyPolicy);
    MenuButton(grid, "TermsButton", "icons/page", "Terms of use"_t, Brand, GoToTermsCondition);
    MenuButton(grid, "DeleteAccountButton", "icons/trash", "Delete account"_t, Danger,
               [this] { OnPressDeleteAccount(); });
}

void Setting_UI::BuildLanguageList() {
    // A popup of its own inside the settings, with its own close action, so closing the list
    // leaves the settings open.
    auto popup = Popup(m_ScreenGroup, "Language"_t, [this] { CloseLanguageScreen(); });
    m_LanguageScreen = popup.root.Named("LanguageScreen").Hidden();
    auto grid = Grid(popup.body, 2, {.gap = 18});
    for (const Language& language : Languages()) {
        // The reference is to the entry inside the storage of Languages(), not to a loop copy, and
        // buttonValue is read only at the press. That storage therefore has to last as long as the
        // button.
        auto button = Button(grid, Term(), ButtonStyle::Neutral, [this, &language] {
                          OnPressLanguageSelect(language.buttonValue);
                      }).Named(fmt::format("Language_{}", language.code));
        // The button is made with an empty Term and given plain text afterwards, so the language's
        // own name bypasses translation and players can find theirs whatever language is active.
        button->m_Label->SetText(std::string(language.ownName));
        // Added in the same order as the entries, which lets a button be matched to its language
        // by index.
        m_LanguageButtons.push_back(button);
    }
}

void Setting_UI::BuildDialogs() {
    using enum ButtonStyle;
    // Keeps only the root node, which is enough for showing and hiding. A dialog whose other parts
    // are needed has to call Dialog itself.
    const auto dialog = [this](const DialogOptions& options) { return Dialog(m_ScreenGroup, options).root; };
    // Takes the closing method as a parameter because the prompts close differently, each with its
    // own node and sound. The pointer is captured by value, since the parameter is gone by the
    // time the button is pressed.
    const auto cancel = [this](void (Setting_UI::*close)()) {
        return Choice{"Cancel", "Cancel"_t, Neutral, [this, close] { (this->*close)(); }};
    };

    // The only answer runs OnPressBackgroundSaveGame, so the dialog has no cancel choice.
    m_SavingScreen = dialog({"Save game"_t,
                             "icons/cloud",
                             "Your shop is being saved on this device and in the cloud."_t,
                             {{"OK", "OK"_t, Confirm, [this] { OnPressBackgroundSaveGame(); }}}});

    m_PromptLinkGrp = dialog({"Game account"_t,
                              "icons/trophy",
                              "Sign in to your game account to collect achievements and keep your shop safe."_t,
                              {cancel(&Setting_UI::ClosePromptConnectGameServiceScreen),
                               {"SignIn", "Sign in"_t, Confirm, [this] { OnPressGameServiceConnect(); }}}});
    // Cancel and sign-out share CloseSignOutScreen: the first only closes the prompt, while
    // OnPressGameServiceSignOut calls it before signing out.
    m_PromptUnlinkGameServiceGrp =
        dialog({"Game account"_t,
                "icons/door",
                "Sign out of your game account? The game saves and restarts."_t,
                {cancel(&Setting_UI::CloseSignOutScreen),
                 {"SignOut", "Sign out"_t, Danger, [this] { OnPressGameServiceSignOut(); }}}});
    // Built without the helper because the waiting notice goes into the answers area, where the
    // buttons would be. With no button to dismiss it, EndConnecting is what hides it.
    auto connecting = Dialog(m_ScreenGroup, {"Game account"_t, "icons/trophy", "Signing in..."_t});
    Waiting(connecting.answers, "One moment..."_t);
    m_ConnectGameServiceLoadingScreen = connecting.root;

    // The first of two steps: Delete only sends the request, and the confirmation below appears
    // once the answer has come.
    m_DeleteAccountScreen = dialog({"Delete account"_t,
                                    "icons/warning",
                                    "Your account, gems and cloud save will be erased after 30 days. Delete it?"_t,
                                    {cancel(&Setting_UI::CloseDeleteAccountScreen),
                                     {"ConfirmDeleteAccount", "Delete"_t, Danger, OnPressConfirmDeleteAccount}}});
    // Opened in place of the question above when the account is already marked. Cancel here leaves
    // the mark as it is.
    m_DeleteAccountCancelScreen = dialog({"Delete account"_t,
                                          "icons/warning",
                                          "Your account is marked for deletion. Keep it after all?"_t,
                                          {cancel(&Setting_UI::CloseDeleteAccountScreen),
                                           {"KeepAccount", "Keep it"_t, Confirm, OnPressCancelDeleteAccount}}});
    // Both answers close the dialog through the same method, and the flag decides whether the game
    // quits as well.
    m_DeleteAccountConfimedScreen =
        dialog({"Delete account"_t,
                "icons/calendar",
                "Your account will be erased in 30 days. Starting the game before then keeps it."_t,
                {{"Back", "Back"_t, Neutral, [this] { OnPressCloseDeleteConfirmScreen(false); }},
                 {"ConfirmQuit", "Quit"_t, Danger, [this] { OnPressCloseDeleteConfirmScreen(true); }}}});
    m_DeleteAccountCancelConfimedScreen =
        dialog({"Welcome back!"_t,
                "icons/heart",
                "Your account will not be deleted."_t,
                {{"OK", "OK"_t, Confirm, [this] { OnPressCloseDeleteConfirmScreen(false); }}}});
}

}  // namespace mg
