/*
 * Opens and closes an album screen, fills its card slots and shows one card large. Show and Hide
 * keep the open flag, the shop hold and the screen's nodes in step, and Update and the back button
 * do something only while the flag is set.
 */
#include "cards/album/AlbumScreen.h"

#include "cards/face/CardUI.h"
#include "core/audio/SoundManager.h"
#include "core/events/CEventManager.h"
#include "core/events/ScreenEvents.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Canvas.h"

namespace mg {
namespace {

// The backs of missing cards fade into the page, so that the owned ones stand out.
constexpr float kMissingCardAlpha = 0.35f;

}  // namespace

void AlbumScreen::OnEnable() { CEventManager::AddListener(this, &AlbumScreen::OnPressBackButton); }

void AlbumScreen::OnDisable() { CEventManager::RemoveListeners(this); }

void AlbumScreen::Update() {
    if (m_IsScreenOpen) ShopHold::KeepStill();
}

void AlbumScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton& event) {
    if (!event.m_IsAtMainMenu && m_IsScreenOpen) OnBack();
}

// Goes back one layer at a time: the first press closes the large view, the next one the album.
void AlbumScreen::OnBack() { m_ViewCardScreenGroup->IsActiveSelf() ? CloseViewCardScreen() : CloseScreen(); }

void AlbumScreen::Show() {
    m_IsScreenOpen = true;
    // Hide releases this hold, so a screen that was shown has to be closed through it.
    m_Hold.Take([this] { CloseScreen(); });
    m_ScreenGroup->SetActive(true);
    SoundManager::GenericMenuOpen();
}

void AlbumScreen::Hide() {
    m_IsScreenOpen = false;
    m_Hold.Release();
    // Left active, the large view would be there again at the next Show.
    m_ViewCardScreenGroup->SetActive(false);
    m_ScreenGroup->SetActive(false);
}

void AlbumScreen::ShowSlot(int slot, const CardData& card, bool isOwned, std::string caption) {
    // The same slot indexes the caption list below, so that list must be at least as long as this
    // one.
    CardUI& view = *m_CardList.at(slot);
    view.SetCardUI(card);
    view.SetIsUnlocked(isOwned);
    CanvasGroup::Of(view.GetNode()).m_Alpha = isOwned ? 1 : kMissingCardAlpha;
    m_CardCountTextList[slot]->SetText(std::move(caption));
}

void AlbumScreen::ShowLargeView(const CardData& card, std::string typeName) {
    m_CardTypeText->SetText(std::move(typeName));
    m_ViewCard->SetCardUI(card);
    m_ViewCardDimensionGlow->SetActive(card.isFoil);
    m_ViewCardScreenGroup->SetActive(true);
    m_FoilTextAnim->Play(card.isFoil ? "FoilText" : "NoFoilText");
    SoundManager::GenericMenuOpen();
}

void AlbumScreen::CloseViewCardScreen() {
    SoundManager::GenericMenuClose();
    m_ViewCardScreenGroup->SetActive(false);
}

}  // namespace mg
