/*
 * Keeps the profile page's name text and its in-front flag up to date from two events. Init writes
 * the name and runs again when the backend data has loaded; each pager event refreshes the flag.
 */
#include "screens/menu/MainMenuScreen.h"

#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/ScreenEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "engine/text/Markup.h"
#include "engine/ui/UIText.h"
#include "online/backend/BackendLogin.h"

namespace mg {

void MainMenuScreen::OnEnable() {
    CEventManager::AddListener(this, &MainMenuScreen::OnFinishBackendDataLoading);
    CEventManager::AddListener(this, &MainMenuScreen::OnMainMenuSliderUpdated);
}

void MainMenuScreen::OnDisable() { CEventManager::RemoveListeners(this); }

void MainMenuScreen::Init() {
    // The first call always goes through. A later one stops here once all data is loaded, and
    // until then writes the name again.
    if (std::exchange(m_HasInit, true) && BackendLogin::m_FinishedAllDataLoading) return;
    if (!m_PlayerNameText) return;
    const std::string& name = CPlayerData::GetPlayerName();
    // The name is escaped so that markup characters in it show as plain text.
    name.empty() ? m_PlayerNameText->SetText("Tamer"_t) : m_PlayerNameText->SetText(EscapeMarkup(name));
}

void MainMenuScreen::GoToStoreLink() { CGameManager::GoToStoreLink(); }

void MainMenuScreen::OnMainMenuSliderUpdated(const CEventPlayer_MainMenuSliderUpdated& evt) {
    m_IsScreenOpen = evt.m_CurrentScreen.Get() == &GetNode();
}

}  // namespace mg
