/*
 * Plays through the profile page's settings, the choice of a player name and the ways to quit,
 * against a backend that the fixture shares with separate installs. Tests about what survives a
 * restart launch an Install and read its state on the next visit; the others start the fixture's
 * own game and look at its nodes. Calls that should reach the server are looked up in the game's
 * call log.
 */
#include "core/player/CPlayerData.h"
#include "core/player/CSaveLoad.h"
#include "core/player/GameInstance.h"
#include "engine/Engine.h"
#include "engine/text/Localization.h"
#include "harness/SharedBackend.h"
#include "screens/menu/BuildUpdateScreen.h"
#include "screens/settings/StartPlayerNameScreen.h"

namespace mg {
namespace {

constexpr const char* kOpenProfile = "tap ProfileTab\nwait 1\n";

class SettingsTest : public PlayTest {
protected:
    // Members are built before the constructor's body runs, so the backend already has its address
    // here, ahead of any Start.
    SettingsTest() { m_Options.game.serverUrl = m_Backend->Url(); }
    // The backspaces take off an old name of up to fifteen characters. The line break is sent as
    // an escape, since a real one would end the script's command.
    void Rename(const std::string& name) { Play("tap EditName\ntype \"" + std::string(15, '\b') + name + "\\n\""); }
    // Searches the whole log as text, so a name that is part of a longer one is found as well.
    bool WasCalled(const std::string& name) { return Play("calls").dump().find(name) != std::string::npos; }

    SharedBackend m_Backend;
};

TEST_F(SettingsTest, SwitchesAndLanguageSurviveARestart) {
    const Install install(m_Backend);
    install.Launch(kEnterShop + kOpenProfile +
                   "tap SettingsButton\ntap MusicSwitch\ntap OffsetSwitch\ntap LanguageButton\ntap Language_de");
    const auto state = install.Visit();
    EXPECT_EQ(state["m_MusicVolumeDecrease"], 1);
    EXPECT_EQ(state["m_SoundVolumeDecrease"], 0);
    EXPECT_EQ(state["m_EnableTopUIOffset"], true);
    // Not used by name, but it has to stay in scope while the language stored in the install's
    // folder is looked up.
    const DataFolder folder(install.Folder().Path());
    EXPECT_EQ(Localization::CurrentLanguage(), "de");
}

TEST_F(SettingsTest, TheOffsetSwitchLowersTheTopBar) {
    Start(kSkipTutorial);
    const Node& gems = *Scene::Root().FindDescendant("CurrencyManager")->FindDescendant("Gems");
    const float height = gems.Position().y;
    Play(std::string(kOpenProfile) + "tap SettingsButton\ntap OffsetSwitch\nwait 0.1");
    EXPECT_LT(gems.Position().y, height);
    Play("tap OffsetSwitch\nwait 0.1");
    // Compared exactly: switching back has to restore the position, not just come near it.
    EXPECT_EQ(gems.Position().y, height);
}

TEST_F(SettingsTest, SavingUploadsAndTheBackKeyClosesOneLayerAtATime) {
    Start(kSkipTutorial);
    Play(std::string(kOpenProfile) + "tap SettingsButton\ntap SaveButton\nwait 0.5\ntap \"OK\"");
    EXPECT_TRUE(WasCalled("FinalizeUpload"));
    // The first press closes the language list and leaves the settings open. The second closes the
    // settings and must not bring up the quit prompt as well.
    Play("tap LanguageButton\nback");
    EXPECT_TRUE(ShowsNode("MusicSwitch") && !ShowsNode("Language_de"));
    Play("back");
    EXPECT_FALSE(ShowsNode("MusicSwitch") || ShowsNode("ConfirmQuit"));
}

TEST_F(SettingsTest, ADeletionIsWithdrawnByComingBack) {
    const Install install(m_Backend);
    const auto marked =
        install.Launch(kEnterShop + kOpenProfile +
                       "tap SettingsButton\ntap DeleteAccountButton\ntap ConfirmDeleteAccount\nwait 1\nstate");
    EXPECT_EQ(marked.answers.at(0)["m_IsDeletingAccount"], true);
    // The visit is a new start of the same install, and that alone clears the mark.
    EXPECT_EQ(install.Visit()["m_IsDeletingAccount"], false);
}

TEST_F(SettingsTest, OnlyARealClashChangesTheTypedName) {
    // Another install takes the name on the shared backend first, so that the clash below is a
    // real one.
    Install(m_Backend).Launch(kEnterShop + kOpenProfile + "tap EditName\ntype \"Taken\\n\"");
    Start(kSkipTutorial);
    Play(kOpenProfile);
    Rename("ab");
    EXPECT_TRUE(Shows("Name is too short"));
    Rename("Card Cave");
    EXPECT_EQ(CPlayerData::GetPlayerName(), "Card Cave");

    // A lost call is no clash: the old name stays, and "Lost" is not tried again with digits
    // added.
    m_Backend.Break("UpdateDisplayName", server::Fault::Drop);
    Rename("Lost");
    EXPECT_EQ(CPlayerData::GetPlayerName(), "Card Cave");
    m_Backend.Break({}, server::Fault::None);
    Rename("Taken");
    EXPECT_THAT(CPlayerData::GetPlayerName(), testing::MatchesRegex("Taken[0-9]+"));
}

TEST_F(SettingsTest, TheNameScreenWaitsForTheConnectionAndReplacesAnInvalidName) {
    Start(kSkipTutorial);
    Play("wait 5");
    CPlayerData::SetPlayerName("PlayerName");
    // Set by hand, so that the screen opens without its button. The script then waits until the
    // game is online again.
    GameInstance::m_IsOnline = false;
    StartPlayerNameScreen::Instance()->OpenScreen();
    EXPECT_FALSE(ShowsNode("ConfirmName"));
    Play("until ConfirmName\ntap ConfirmName\ntap StartPlayerNameScreen/Yes\nwait 0.5");
    // The first confirmation swaps the invalid name for another and keeps the screen open; it
    // takes a second one to close it.
    EXPECT_NE(CPlayerData::GetPlayerName(), "PlayerName");
    Play("tap ConfirmName\ntap StartPlayerNameScreen/Yes");
    EXPECT_FALSE(ShowsNode("ConfirmName"));
}

TEST_F(SettingsTest, TheBackKeyOffersToQuitAndQuittingUploads) {
    Start(kSkipTutorial);
    // One press opens the prompt and the next closes it, so the third, below, opens it again.
    Play("back\nback");
    EXPECT_FALSE(ShowsNode("ConfirmQuit"));
    Play("back\ntap ConfirmQuit\nwait 4");
    // Four seconds after confirming, the upload has gone out and the game still runs; one second
    // later it has quit.
    EXPECT_TRUE(WasCalled("FinalizeUpload") && !m_Driver->HasQuit());
    Play("wait 1");
    EXPECT_TRUE(m_Driver->HasQuit());
    m_Driver.reset();
}

TEST_F(SettingsTest, TheWindowsCloseButtonAsksFirstAndWritesTheBackup) {
    Start(kSkipTutorial);
    Engine::RequestClose();
    Play("wait 0.5\ntap QuitScreen/Cancel");
    Engine::RequestClose();
    Play("wait 0.5\nback");
    EXPECT_FALSE(ShowsNode("ConfirmQuit")) << "the back key closes it, and opens no second prompt";
    Engine::RequestClose();
    Play("wait 0.5");
    EXPECT_FALSE(m_Driver->HasQuit());
    Play("tap QuitScreen/ConfirmQuit");
    // No wait stands between the tap and this check, so the backup must be written by the time the
    // game reports that it has quit.
    EXPECT_TRUE(m_Driver->HasQuit() && std::filesystem::exists(m_Folder / CSaveLoad::m_BackupFileName));
}

TEST(BuildUpdateScreenTest, AnErrorsTextCannotChangeTheMailLink) {
    // Left as it is, the "&" would end the body and "bcc=" would start a field of its own. Encoded
    // as %26, %3D and %40, the characters stay part of the body.
    EXPECT_THAT(BuildUpdateScreen::ReportLink("a&bcc=x@y.z"),
                testing::EndsWith("&body=My%20Body%0D%0Aa%26bcc%3Dx%40y.z"));
}

}  // namespace
}  // namespace mg
