/*
 * Runs a name change as a chain of events. A press opens the keyboard, its text is checked and
 * sent, and the backend's answer decides what is stored and which message appears. m_WaitingInput
 * and the visible updating notice mark the two waits and block another edit meanwhile. The
 * listeners for the keyboard and the answer are added per request and removed when it arrives.
 */
#include "screens/settings/PlayerRenameUI.h"

#include <algorithm>

#include "core/events/AccountEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/input/TouchKeyboardManager.h"
#include "core/player/CPlayerData.h"
#include "core/ui/kit/Theme.h"
#include "engine/base/Random.h"
#include "engine/text/Markup.h"
#include "engine/ui/UIText.h"
#include "online/backend/BackendLogin.h"
#include "screens/settings/PlayerName.h"
#include "screens/settings/Text_Asset.h"

namespace mg {

void PlayerRenameUI::OnEnable() {
    CEventManager::AddListener(this, &PlayerRenameUI::OnGameDataFinishLoaded);
    ShowStoredName();
}

void PlayerRenameUI::OnDisable() {
    CEventManager::RemoveListeners(this);
    // With the listeners gone no answer can end the waits, so both marks are cleared here;
    // otherwise editing would stay blocked after the screen returns.
    m_WaitingInput = false;
    m_UpdatingText->SetActive(false);
}

void PlayerRenameUI::OnEditNameButtonPress() {
    if (m_UpdatingText->IsActiveSelf() || m_WaitingInput) return;
    m_ErrorText->GetNode().SetActive(false);
    m_WaitingInput = TouchKeyboardManager::StartInput(m_UpdatedName, kLongestTypedName, false, true);
    if (m_WaitingInput) CEventManager::AddListener(this, &PlayerRenameUI::OnKeyboardInput);
}

void PlayerRenameUI::OnKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event) {
    CEventManager::RemoveListener(this, &PlayerRenameUI::OnKeyboardInput);
    m_WaitingInput = false;
    // Tested first: three spaces are long enough to pass IsTooShort.
    if (IsBlank(event.m_Text)) return ShowError("Name can't be empty"_t);
    if (IsTooShort(event.m_Text)) return ShowError("Name is too short"_t);
    SendName(event.m_Text);
}

void PlayerRenameUI::GenerateRandomName() {
    SendName(Text_Asset::Get().GetRandomName());
    // SendName has already put the random name in m_UpdatedName, so the field shows it before the
    // answer comes.
    m_NameText->SetText(m_UpdatedName);
    ShowError("Invalid name, a random name is generated"_t);
}

void PlayerRenameUI::SendName(std::string name) {
    m_UpdatedName = std::move(name);
    m_UpdatingText->SetActive(true);
    BackendLogin::UpdateUserDisplayName(m_UpdatedName);
    CEventManager::AddListener(this, &PlayerRenameUI::OnUpdateDisplayNameStatus);
}

void PlayerRenameUI::OnUpdateDisplayNameStatus(const CBackendEvent_UpdateDisplayNameStatus& event) {
    CEventManager::RemoveListener(this, &PlayerRenameUI::OnUpdateDisplayNameStatus);
    m_UpdatingText->SetActive(false);
    if (event.m_IsSuccess) {
        m_ErrorText->GetNode().SetActive(false);
        CPlayerData::SetPlayerName(m_UpdatedName);
    } else if (event.m_Error && event.m_Error->code == wire::ErrorCode::NameInUse) {
        // A number makes the name differ, as in Shop to Shop417. The limit of 15 covers typing
        // only, so the result may be longer.
        m_UpdatedName += std::to_string(Random::Range(0, 1000));
        BackendLogin::UpdateUserDisplayName(m_UpdatedName);
        CPlayerData::SetPlayerName(m_UpdatedName);
        ShowError("Name is in use, a random name is generated"_t);
    } else {
        ShowError("The name could not be changed. Please try again."_t);
    }
    // Runs after each outcome, so a refused name gives way to the stored one.
    ShowStoredName();
}

void PlayerRenameUI::ShowStoredName() {
    const std::string& name = CPlayerData::GetPlayerName();
    // A name that nobody chose, such as "Name", is replaced by the placeholder in the disabled
    // colour.
    const bool isChosen = HasChosenName(name);
    isChosen ? m_NameText->SetText(EscapeMarkup(name)) : m_NameText->SetText("Card Shop"_t);
    m_NameText->m_Color = isChosen ? kit::Palette::Brand : kit::Palette::Disabled;
}

void PlayerRenameUI::ShowError(const Term& error) {
    m_ErrorText->SetText(error);
    m_ErrorText->GetNode().SetActive(true);
}

}  // namespace mg
