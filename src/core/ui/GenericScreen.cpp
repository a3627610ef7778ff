/*
 * Runs Init when loading ends, and shows or hides m_ScreenGroup together with the hold on the shop
 * and the closing sound. Pages skip the hold, and hiding one does nothing.
 */
#include "core/ui/GenericScreen.h"

#include "core/audio/SoundManager.h"
#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/ports/FloorTaps.h"

namespace mg {
namespace {

constexpr float kCloseVolume = 1.2f;

}  // namespace

void GenericScreen::OnEnable() {
    CEventManager::AddListener(this, &GenericScreen::OnFinishHideLoadingScreen);
    CEventManager::AddListener(this, &GenericScreen::OnFinishBackendDataLoading);
}

void GenericScreen::OnDisable() { CEventManager::RemoveListeners(this); }

void GenericScreen::OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) { Init(); }

void GenericScreen::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    m_FinishHideLoadingScreen = true;
    // Covers a screen that has had no backend event by now. If that event comes later, Init runs
    // again.
    if (!m_FinishLoading) Init();
}

void GenericScreen::ShowScreenGroup() {
    if (!m_IsPage) m_Hold.Take([this] { Dismiss(); });
    m_ScreenGroup->SetActive(true);
}

void GenericScreen::HideScreenGroup() {
    if (m_IsPage) return;
    m_Hold.Release();
    if (Port<FloorTaps>::IsBound()) Port<FloorTaps>::Get().SetDontAllowTap();
    // Silent until the loading screen has gone, so closing a screen during start-up is not heard.
    if (m_FinishHideLoadingScreen) SoundManager::GenericMenuClose(kCloseVolume, 1);
    m_ScreenGroup->SetActive(false);
}

void GenericScreen::HoldShopStill() const {
    if (!m_IsPage) ShopHold::KeepStill();
}

}  // namespace mg
