/*
 * Puts the profile page together from the main menu screen and the settings, and adds the naming
 * and quitting screens.
 */
#include "app/scene/SceneParts.h"
#include "screens/menu/BuildUpdateScreen.h"
#include "screens/menu/MainMenuScreen.h"
#include "screens/menu/QuitGameScreen.h"
#include "screens/menu/QuitScreen.h"
#include "screens/settings/PlayerRenameUI.h"
#include "screens/settings/ProfilePage.h"
#include "screens/settings/Setting_UI.h"
#include "screens/settings/StartPlayerNameScreen.h"

namespace mg {

void AddSettingsScreens(SceneParts& scene) {
    Node& page = scene.Page(MenuPage::Profile);
    auto& settings = scene.interface.Spawn<Setting_UI>("Setting_UI");
    // AddMainMenu put the MainMenuScreen on this same node, so it must have run.
    auto& profile = page.Add<ProfilePage>(*page.Get<MainMenuScreen>(), settings);
    auto& nameScreen = scene.interface.Spawn<StartPlayerNameScreen>("StartPlayerNameScreen");
    nameScreen.m_NameTextUpdateList.push_back(profile.m_RenameUI->m_NameText);

    scene.interface.Spawn<QuitGameScreen>("QuitGameScreen");
    scene.interface.Spawn<BuildUpdateScreen>("BuildUpdateScreen");
    // Hangs from the root, unlike the two above, so a drag does not switch off its hit tests.
    scene.root.Spawn<QuitScreen>("QuitScreen");
}

}  // namespace mg
