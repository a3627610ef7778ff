/*
 * Runs the page of gem offers. It refreshes its tiles on initialisation, on opening and after a
 * gem change, because affordability depends on the balance. Other code can open the page, scroll
 * to an offer or mark it with an arrow, and a tile calls back here when the gems fall short.
 */
#include "screens/offers/ShopScreen.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "screens/offers/IAPShopUI.h"
#include "shop/ShopGameMode.h"

namespace mg {
namespace {

constexpr int kBottomGroupIndex = 3;
constexpr float kNoteSeconds = 2.5f;

}  // namespace

void ShopScreen::OnEnable() {
    GenericSliderScreen::OnEnable();
    CEventManager::AddListener(this, &ShopScreen::OnAddGem);
}

void ShopScreen::Init() {
    m_NotEnoughGemText->SetActive(false);
    GenericSliderScreen::Init();
    InitTiles();
}

void ShopScreen::InitTiles() {
    for (IAPShopUI* tile : m_IAPShopUIList) tile->Init();
}

// A frame later, when player state has the new balance.
void ShopScreen::OnAddGem(const CEventPlayer_AddGem&) {
    After(0, [this] { InitTiles(); });
}

void ShopScreen::OnOpenScreen() {
    m_NotEnoughGemText->SetActive(false);
    GenericSliderScreen::OnOpenScreen();
    // The same index goes out with true on opening and false on closing, so the two events must
    // stay paired.
    CEventManager::QueueEvent(CEventPlayer_UpdateBottomGroupUI(kBottomGroupIndex, true));
    InitTiles();
}

void ShopScreen::OnCloseScreen() {
    GenericSliderScreen::OnCloseScreen();
    CEventManager::QueueEvent(CEventPlayer_UpdateBottomGroupUI(kBottomGroupIndex, false));
    // Arrows belong to one visit; otherwise the next opening would still point at the old offer.
    for (IAPShopUI* tile : m_IAPShopUIList) tile->ShowArrowIndicator(false);
}

void ShopScreen::OpenIfClosed() {
    if (!m_IsScreenOpen) OpenScreen();
}

void ShopScreen::HighlightShopItem(EShopItem shopItem) {
    // Sets every tile, not just the match, so an earlier arrow goes out as the new one appears.
    for (IAPShopUI* tile : m_IAPShopUIList) tile->ShowArrowIndicator(tile->GetShopItem() == shopItem);
}

void ShopScreen::ScrollToOffer(EShopItem shopItem, bool instantSnapToPos, float offsetY) {
    const auto tile = std::ranges::find(m_IAPShopUIList, shopItem, &IAPShopUI::GetShopItem);
    // An item without a tile changes nothing, not even the present arrows.
    if (tile == m_IAPShopUIList.end()) return;
    HighlightShopItem(shopItem);
    ScrollToUIDelayed((*tile)->GetNode(), instantSnapToPos, offsetY);
}

void ShopScreen::SlideToPremiumPack() { ShopGameMode::OpenShopScreenAndHighlightItem(EShopItem::FoilBasicPack, false); }

void ShopScreen::ShowNotEnoughGemText() {
    // Off and on again, so that the note appears anew on a repeated press.
    m_NotEnoughGemText->SetActive(false);
    m_NotEnoughGemText->SetActive(true);
    SoundManager::GenericLightTap();
    // Without this the earlier timer would cut the new note short: with presses at 0 and 2
    // seconds, it would vanish at 2.5 instead of 4.5.
    m_HideNote.Stop();
    m_HideNote = After(kNoteSeconds, [this] { m_NotEnoughGemText->SetActive(false); });
}

}  // namespace mg
