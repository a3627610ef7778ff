#pragma once

// The content of the pager's last page: the shop's name and standing, and the way to the settings.

#include "engine/scene/Component.h"

namespace mg {

class MainMenuScreen;
class PlayerRenameUI;
class Setting_UI;
class UIText;

class ProfilePage : public Component {
public:
    ProfilePage(MainMenuScreen& page, Setting_UI& settings) : m_Page(page), m_Settings(settings) {}

    PlayerRenameUI* m_RenameUI = nullptr;

private:
    void Build() override;
    void Update() override;

    MainMenuScreen& m_Page;
    Setting_UI& m_Settings;
    UIText* m_LevelText = nullptr;
    UIText* m_CustomerCountText = nullptr;
    UIText* m_CardCountText = nullptr;
    UIText* m_PlayerIDText = nullptr;
};

}  // namespace mg
