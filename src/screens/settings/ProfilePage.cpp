/*
 * Shows the shop's name, three figures and the player's ID, with buttons to the store and the
 * settings. Build creates the widgets and hands the name label of PlayerRenameUI to the main menu
 * screen, so both hold the same label. Update refreshes the figures from the player data.
 */
#include "screens/settings/ProfilePage.h"

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "core/ui/kit/Kit.h"
#include "online/backend/BackendLogin.h"
#include "screens/menu/MainMenuScreen.h"
#include "screens/settings/PlayerRenameUI.h"
#include "screens/settings/Setting_UI.h"

namespace mg {

using namespace kit;

namespace {

// Returns the number's label, still empty, for Update to fill.
UIText* Figure(Parent row, std::string_view sprite, const Term& caption) {
    auto tile = Card(Column(row, {.gap = 6, .padding = 18})).Grow();
    Icon(tile, sprite, 108);
    auto figure = Label(tile, TextStyle::Heading).OneLine();
    Label(tile, caption, TextStyle::Small).Height(72);
    return figure;
}

}  // namespace

void ProfilePage::Build() {
    auto body = AsColumn(Page(GetNode(), "My Shop"_t).body.GetNode(), {.gap = 24, .padding = 36});
    Icon(Spotlight(Stack(body).Grow(), 516), "brand/emblem", 420);
    m_RenameUI = Make<PlayerRenameUI>(body, "Rename");
    // m_NameText is set in PlayerRenameUI::Build, so that must have run before this copy.
    m_Page.m_PlayerNameText = m_RenameUI->m_NameText;

    auto figures = Row(body, {.gap = 18, .align = Align::Stretch});
    m_LevelText = Figure(figures, "icons/shop", "Shop level"_t);
    m_CustomerCountText = Figure(figures, "icons/customer", "Customers"_t);
    m_CardCountText = Figure(figures, "icons/cards", "Cards"_t);

    auto buttons = Row(body, {.gap = 24}).Margin({0, 12});
    Button(buttons, "Rate the game"_t, ButtonStyle::Gold, [this] { m_Page.GoToStoreLink(); })
        .Named("StoreButton")
        .Grow();
    Button(buttons, "Settings"_t, ButtonStyle::Neutral, [this] { m_Settings.OpenScreen(); })
        .Named("SettingsButton")
        .Grow();
    m_PlayerIDText = Label(body, TextStyle::Small);
}

void ProfilePage::Update() {
    // A closed page is filled once, while the level text is still empty; after that the figures
    // follow only while the screen is open.
    if (!m_Page.m_IsScreenOpen && !m_LevelText->Text().empty()) return;
    m_LevelText->SetText(GroupDigits(InventoryBase::GetMainCounterLevel()));
    m_CustomerCountText->SetText(GroupDigits(CPlayerData::m_TotalCustomerCount));
    m_CardCountText->SetText(GroupDigits(CPlayerData::GetTotalCardCollectedAmount()));
    m_PlayerIDText->SetText(BackendLogin::PlayerLoginIsValid() ? "#" + BackendLogin::m_PlayerBackendID : "");
}

}  // namespace mg
