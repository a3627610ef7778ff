/*
 * Compares the wanted state with the note's own on every update and touches the node only when the
 * two differ.
 */
#include "screens/menu/UnsavedNotice.h"

#include "core/flow/CGameManager.h"
#include "core/player/GameInstance.h"

namespace mg {

void UnsavedNotice::Update() {
    const bool isShopShown = GameInstance::m_HasFinishHideLoadingScreen && !GameInstance::m_IsGameRestarting;
    const bool shows = isShopShown && !CGameManager::MaySave();
    if (m_Note->IsActiveSelf() != shows) m_Note->SetActive(shows);
}

}  // namespace mg
