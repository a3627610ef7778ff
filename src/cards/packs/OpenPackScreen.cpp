/*
 * Runs the list of unopened packs: paging through the pack types, opening one pack or several, and
 * keeping the counts on tiles and badges up to date. Opening the screen refreshes the list of
 * types and derives the page count from the number of tiles, and ShowPage then maps a page to
 * those tiles. Opening a pack takes it from the inventory and refreshes the counts before the card
 * reveal starts. The badges sit on buttons outside the list, so they are updated even while it is
 * closed.
 */
#include "cards/packs/OpenPackScreen.h"

#include "cards/packs/OpenCardPackUI.h"
#include "cards/packs/OpenPackCardScreen.h"
#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/input/TouchManager.h"
#include "core/player/CPlayerData.h"
#include "engine/anim/Animation.h"
#include "engine/ui/UIText.h"
#include "shop/ShopGameMode.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

// The best foil pack whose plain pack the shop sells.
EShopItem BestFoilOffer() {
    // Tested from best to plainest, and the first on sale wins: with rare packs on sale but no
    // epic or legendary ones, the answer is FoilRarePack. The basic foil pack is the fallback and
    // needs no test.
    if (OpenCardPackUI::IsOnSale(ECollectionPackType::LegendaryCardPack)) return EShopItem::FoilLegendPack;
    if (OpenCardPackUI::IsOnSale(ECollectionPackType::EpicCardPack)) return EShopItem::FoilEpicPack;
    if (OpenCardPackUI::IsOnSale(ECollectionPackType::RareCardPack)) return EShopItem::FoilRarePack;
    return EShopItem::FoilBasicPack;
}

}  // namespace

// Loaded before the first opening, because the badges sum their total over this list.
void OpenPackScreen::Awake() { m_ShownCollectionPackTypeList = InventoryBase::GetShownCollectionPackType(); }

void OpenPackScreen::OnEnable() {
    CEventManager::AddListener(this, &OpenPackScreen::OnFinishBackendDataLoading);
    CEventManager::AddListener(this, &OpenPackScreen::CPlayer_OnPressBackButton);
}

void OpenPackScreen::OnDisable() { CEventManager::RemoveListeners(this); }

void OpenPackScreen::Update() {
    if (m_IsScreenOpen) ShopHold::KeepStill();
}

void OpenPackScreen::CPlayer_OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
    // While the card reveal is open, the back button must not close the list beneath it.
    if (!evt.m_IsAtMainMenu && m_IsScreenOpen && !m_OpenPackCardScreen->IsScreenOpen()) CloseScreen();
}

void OpenPackScreen::OpenScreen() {
    m_ShownCollectionPackTypeList = InventoryBase::GetShownCollectionPackType();
    PlaceObjectManager::SetDontAllowTap();
    if (m_IsScreenOpen) return CloseScreen();

    m_IsScreenOpen = true;
    m_Hold.Take([this] { CloseScreen(); });
    // The group must be active before the counts are evaluated below, since tiles that aren't
    // active in the hierarchy are skipped there.
    m_ScreenGroup->SetActive(true);
    SoundManager::GenericMenuOpen();
    m_ItemPerPage = static_cast<int>(m_OpenCardPackUIList.size());
    // Subtracting one first keeps an exact fit from adding an empty page: with 4 tiles, 8 types
    // give 7 / 4 = 1, so two pages, and 9 types give 2, so three. An empty list gives -1 / 4 = 0,
    // a single page.
    m_PageMaxIndex = (static_cast<int>(m_ShownCollectionPackTypeList.size()) - 1) / m_ItemPerPage;
    ShowPage(m_CurrentPageIndex);
    EvaluateCardPackAmountUI();
    CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::OpenOpenPackScreen));
    CEventManager::QueueEvent(CEventPlayer_SetCanvasGroupVisibility(false));
}

void OpenPackScreen::CloseScreen() {
    // When presses aren't allowed nothing changes: the screen stays open and the hold is kept.
    if (!TouchManager::AllowsButtonPress()) return;
    m_IsScreenOpen = false;
    m_Hold.Release();
    PlaceObjectManager::SetDontAllowTap();
    SoundManager::GenericMenuClose();
    m_ScreenGroup->SetActive(false);
    CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::CloseOpenPackScreen));
    for (OpenCardPackUI* tile : m_OpenCardPackUIList) tile->StopHighlightCardPack();
    CEventManager::QueueEvent(CEventPlayer_SetCanvasGroupVisibility(true));
}

// With 4 tiles, the third tile of page index 1 shows entry 2 + 1 * 4 = 6, and tiles past the end
// of the list are hidden. Highlights are cleared along the way, so a highlight has to be set after
// the page is shown, as HighlightCardPack does.
void OpenPackScreen::ShowPage(int pageIndex) {
    m_CurrentPageIndex = pageIndex;
    for (int i = 0; i < m_ItemPerPage; ++i) {
        OpenCardPackUI& tile = *m_OpenCardPackUIList[i];
        const int listIndex = i + pageIndex * m_ItemPerPage;
        const bool isUsed = listIndex < std::ssize(m_ShownCollectionPackTypeList);
        tile.GetNode().SetActive(isUsed);
        tile.StopHighlightCardPack();
        if (isUsed) tile.UpdateItemType(m_ShownCollectionPackTypeList[listIndex]);
    }

    // With a single page all four arrows are hidden; with more, each side shows exactly one of its
    // two looks.
    const bool hasPages = m_PageMaxIndex > 0;
    m_PageBackBtn->SetActive(pageIndex > 0);
    m_PageBackDisabledBtn->SetActive(hasPages && pageIndex == 0);
    m_PageNextBtn->SetActive(pageIndex < m_PageMaxIndex);
    m_PageNextDisabledBtn->SetActive(hasPages && pageIndex == m_PageMaxIndex);
    m_CurrentPageText->SetText(fmt::format("{}/{}", pageIndex + 1, m_PageMaxIndex + 1));
}

void OpenPackScreen::OnPressNextPage() {
    ShowPage(m_CurrentPageIndex < m_PageMaxIndex ? m_CurrentPageIndex + 1 : 0);
    SoundManager::GenericConfirm();
}

void OpenPackScreen::OnPressPreviousPage() {
    ShowPage(m_CurrentPageIndex > 0 ? m_CurrentPageIndex - 1 : m_PageMaxIndex);
    SoundManager::GenericConfirm();
}

void OpenPackScreen::HighlightCardPack(ECollectionPackType packType) {
    // The list remembers its page, which need not be the pack's.
    const auto listed = std::ranges::find(m_ShownCollectionPackTypeList, packType);
    // The open check also guards the division below, because m_ItemPerPage is 0 until the first
    // opening.
    if (m_IsScreenOpen && listed != m_ShownCollectionPackTypeList.end()) {
        ShowPage(static_cast<int>(listed - m_ShownCollectionPackTypeList.begin()) / m_ItemPerPage);
    }
    for (OpenCardPackUI* tile : m_OpenCardPackUIList) tile->HighlightCardPack(packType);
}

void OpenPackScreen::HighlightCardPack(EItemType itemType) {
    HighlightCardPack(InventoryBase::ItemTypeToCollectionPackType(itemType));
}

void OpenPackScreen::EvaluateCardPackAmountUI() {
    int total = 0;
    for (const auto packType : m_ShownCollectionPackTypeList) total += InventoryBase::GetCollectionPackCount(packType);

    for (OpenCardPackUI* tile : m_OpenCardPackUIList) {
        if (!tile->GetNode().IsActiveInHierarchy()) continue;
        tile->EvaluateCardPackAmount();
        tile->UpdateUI();
    }
    for (const Badge& badge : m_Badges) {
        badge.m_NotificationImage->SetActive(total != 0);
        badge.m_NotificationTotalPackCountText->SetText(GroupDigits(total));
        if (total != 0) {
            badge.m_WaveAnim->Play();
        } else {
            badge.m_WaveAnim->Stop();
            // The wave may be stopped partway through a pulse, so the scale is put back by hand.
            badge.m_WaveAnim->GetNode().SetLocalScale(1);
        }
    }
}

void OpenPackScreen::OnPressOpenPack(ECollectionPackType packType) {
    if (InventoryBase::GetCollectionPackCount(packType) <= 0) return;
    TakePacks(packType, 1);
    m_OpenPackCardScreen->OpenScreen(Ordinal(packType), false, 1, false);
}

void OpenPackScreen::OnPressOpenPackMulti(ECollectionPackType packType) {
    if (!CPlayerData::m_HasFinishedTutorial) return SoundManager::GenericCancel();
    // With 14 packs stored, 10 are opened; with one or none, nothing happens.
    const int count = std::min(InventoryBase::GetCollectionPackCount(packType), kMostPacksAtOnce);
    if (count >= 2) OpenMultiPack(packType, count);
}

void OpenPackScreen::OpenMultiPack(ECollectionPackType packType, int openCount) {
    if (InventoryBase::GetCollectionPackCount(packType) < openCount) return SoundManager::GenericCancel();
    TakePacks(packType, openCount);
    m_OpenPackCardScreen->OpenScreen(Ordinal(packType), true, openCount, false);
}

void OpenPackScreen::TakePacks(ECollectionPackType packType, int count) {
    InventoryBase::AddCollectionPackCount(packType, -count);
    EvaluateCardPackAmountUI();
}

void OpenPackScreen::OnPressGoToShop() {
    if (!CPlayerData::m_HasFinishedTutorial) return;
    // Closed first, so that the pager is free to move.
    CloseScreen();
    ShopGameMode::OpenShopScreenAndHighlightItem(BestFoilOffer(), false);
}

}  // namespace mg
