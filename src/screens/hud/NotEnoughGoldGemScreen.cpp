/*
 * Shows the matching panel when an event says that a currency is short. ShowPanel is the one place
 * that changes which panel is visible, and it keeps m_IsScreenOpen and m_Hold in step with that.
 * The close button, the back button and the shop button all end in OnPressCloseScreen.
 */
#include "screens/hud/NotEnoughGoldGemScreen.h"

#include "core/audio/SoundManager.h"
#include "core/events/CEventManager.h"
#include "core/events/ScreenEvents.h"
#include "core/player/CPlayerData.h"
#include "shop/ShopGameMode.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

// Matches no index of m_ScreenList, so ShowPanel hides every panel and releases the hold.
constexpr int kNoPanel = -1;

}  // namespace

void NotEnoughGoldGemScreen::OnEnable() {
    CEventManager::AddListener(this, &NotEnoughGoldGemScreen::NotEnoughCurrency);
    CEventManager::AddListener(this, &NotEnoughGoldGemScreen::CPlayer_OnOpenGetGemScreen);
    CEventManager::AddListener(this, &NotEnoughGoldGemScreen::OnPressBackButton);
}

void NotEnoughGoldGemScreen::OnDisable() { CEventManager::RemoveListeners(this); }

void NotEnoughGoldGemScreen::NotEnoughCurrency(const CEventPlayer_NotEnoughCurrency& evt) {
    if (!CPlayerData::m_HasFinishedTutorial) return;
    ShowPanel(evt.m_ResourceIndex);
    SoundManager::GenericMenuOpen();
}

void NotEnoughGoldGemScreen::ShowPanel(int resourceIndex) {
    const int count = std::ssize(m_ScreenList);
    for (int i = 0; i < count; ++i) m_ScreenList[i]->SetActive(i == resourceIndex);
    m_IsScreenOpen = resourceIndex >= 0 && resourceIndex < count;
    m_IsScreenOpen ? m_Hold.Take([this] { OnPressCloseScreen(); }) : m_Hold.Release();
}

void NotEnoughGoldGemScreen::OnPressCloseScreen() {
    SoundManager::GenericMenuClose();
    ShowPanel(kNoPanel);
    PlaceObjectManager::SetDontAllowTap();
}

// A gem matches neither line, so its button just closes the panel.
void NotEnoughGoldGemScreen::OnPressGoShop(ECurrencyType type) {
    if (type == ECurrencyType::Gold) ShopGameMode::OpenShopScreenAndHighlightItem(EShopItem::Gold1, false);
    if (type == ECurrencyType::FamePoint) ShopGameMode::OpenShopScreenAndHighlightItem(EShopItem::FoilBasicPack, false);
    OnPressCloseScreen();
}

void NotEnoughGoldGemScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
    // Without the check for an open panel, a back press meant for something else would play the
    // closing sound.
    if (m_IsScreenOpen && !evt.m_IsAtMainMenu) OnPressCloseScreen();
}

}  // namespace mg
