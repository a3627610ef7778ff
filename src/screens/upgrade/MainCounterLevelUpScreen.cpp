/*
 * Leads the player from a new main counter level to a new room. The end of loading or a level-up
 * starts a delayed check that may queue the screen, and Update opens it once the shop is idle.
 * From there the flow goes from the level-up panel to the choice on the floor and then to the
 * reward, with ShowPanel keeping at most one panel visible. m_IsScreenOpen stays true all the way,
 * which keeps further checks from starting, until EndFlow resets the state.
 */
#include "screens/upgrade/MainCounterLevelUpScreen.h"

#include "core/audio/SoundManager.h"
#include "core/content/GameContent.h"
#include "core/content/InventoryBase.h"
#include "core/content/Settings.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/ShopEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "core/ui/GenericObjectDisplayUI.h"
#include "engine/anim/Animation.h"
#include "engine/ui/UIText.h"
#include "screens/build/PlaceObjectUI.h"
#include "screens/hud/CurrencyParticleSpawnerManager.h"
#include "screens/menu/MainMenuSlider.h"
#include "screens/upgrade/MainCounterView.h"
#include "shop/restock/RestockerObjectManager.h"
#include "shop/rooms/UnlockableRoomManager.h"

namespace mg {
namespace {

constexpr float kEvaluateDelay = 0.3f;
constexpr float kIdleSeconds = 0.2f;
constexpr float kFirstTileDelay = 2.3f, kSecondsBetweenTiles = 0.15f;
// The floor has this many rooms; later levels are only counted as if they had opened one.
constexpr int kLastLevelWithRoom = 16;

}  // namespace

int MainCounterLevelUpScreen::GetFameRewardAmount() { return Settings::Get<int>("roomFameReward"); }

void MainCounterLevelUpScreen::OnEnable() {
    CEventManager::AddListener(this, &MainCounterLevelUpScreen::OnFinishHideLoadingScreen);
    CEventManager::AddListener(this, &MainCounterLevelUpScreen::OnMainCounterLevelUp);
    CEventManager::AddListener(this, &MainCounterLevelUpScreen::OnShopRoomUnlocked);
}

void MainCounterLevelUpScreen::OnDisable() { CEventManager::RemoveListeners(this); }

// Checks after loading too, so a room still owed from an earlier session is offered without a new
// level-up.
void MainCounterLevelUpScreen::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    m_FinishHideLoadingScreen = true;
    if (!m_IsScreenOpen) StartRoutine(DelayEvaluateShowMainCounterLevelUpScreen());
}

void MainCounterLevelUpScreen::OnMainCounterLevelUp(const CEventPlayer_OnMainCounterLevelUp&) {
    if (!m_IsScreenOpen) StartRoutine(DelayEvaluateShowMainCounterLevelUpScreen());
}

Routine MainCounterLevelUpScreen::DelayEvaluateShowMainCounterLevelUpScreen() {
    co_await Seconds(kEvaluateDelay);
    // Tested after the wait because both flags can change meanwhile. A level-up during loading is
    // dropped here, and the check that follows loading picks it up.
    if (!m_FinishHideLoadingScreen || m_IsScreenOpen) co_return;
    m_MainCounterLevel = InventoryBase::GetMainCounterLevel();
    // The level is compared with the rooms rather than trusting the event: level 5 with 4 rooms
    // queues the screen, level 5 with 5 rooms does not.
    m_IsQueuedToOpen = m_MainCounterLevel > 1 && UnlockableRoomManager::GetUnlockedRoomCount() < m_MainCounterLevel &&
                       UnlockableRoomManager::CanUnlockNewRoom();
}

void MainCounterLevelUpScreen::Update() {
    if (!m_IsQueuedToOpen) return;
    // A placing that cannot be given up comes before the choice of a room.
    const bool mustPlace = PlaceObjectManager::IsInCreateMode() && !PlaceObjectManager::Instance()->CanCancelCreate();
    const bool isIdle = GameInstance::m_CanDragMainMenuSlider && CPlayerData::m_HasFinishedTutorial && !mustPlace;
    // One busy frame sets the timer back to 0, so the 0.2 seconds must pass without a break.
    m_Timer = isIdle ? m_Timer + Time::Delta() : 0;
    if (m_Timer < kIdleSeconds) return;
    m_IsQueuedToOpen = false;
    // The queue may have waited for long, so the room is asked for once more. If none can be
    // opened, the request is dropped.
    if (UnlockableRoomManager::CanUnlockNewRoom()) ShowMainCounterLevelUpScreen();
}

void MainCounterLevelUpScreen::ShowMainCounterLevelUpScreen() {
    PlaceObjectManager::Instance()->ExitEditMode(false);
    RestockerObjectManager::OnDeselectRestocker(true);
    ShopGameMode::CloseBuildProgressListScreen();
    // The room is chosen on the floor, so the shop's page must be in front.
    MainMenuSlider::Instance()->SetFocusedScreen(MenuPage::Shop);
    ViewMainCounter({0, 0.13f, 0}, 35);

    m_IsScreenOpen = true;
    m_Hold.Take();
    ShowPanel(m_ScreenGroup);
    m_WorldMenuUI.OnEnterShopRoomUnlockingMode();
    SoundManager::PlayAudioDelayed("SFX_FinalizeCard", 1, 1, 1);
    m_LevelText->SetText("Level XXX"_t, m_MainCounterLevel);
    m_Anim->Replay();
    ShowUnlocks();
}

// Reuses a fixed set of tiles. All are hidden first, then filled from the front with objects,
// vehicles and items in that order; `used` runs on across the three calls. When the tiles run out,
// the remaining subjects are left out.
void MainCounterLevelUpScreen::ShowUnlocks() {
    using Tile = GenericObjectDisplayUI;
    for (Tile* tile : m_UnlockedBuildingDisplayUIList) tile->GetNode().SetActive(false);
    std::size_t used = 0;
    const auto showEach = [&](const auto& subjects, auto show) {
        for (const auto subject : subjects) {
            if (used == m_UnlockedBuildingDisplayUIList.size()) return;
            // Tiles appear one after another: the first after 2.3 seconds, the third after 2.3 + 2
            // * 0.15 = 2.6. The sound shares the delay of its tile.
            const float delay = kFirstTileDelay + kSecondsBetweenTiles * used;
            Tile& tile = *m_UnlockedBuildingDisplayUIList[used++];
            (tile.*show)(subject);
            tile.GetNode().SetActive(true);
            tile.PlayAnimationDelayed(delay);
            SoundManager::PlayAudioDelayed("SFX_New", delay, 1, 1);
        }
    };
    showEach(InventoryBase::GetUnlockedShelfWhenUpgradeMainCounter(m_MainCounterLevel),
             &Tile::ShowPlacedObjectUnlocked);
    showEach(InventoryBase::GetUnlockedRestockerWhenUpgradeMainCounter(m_MainCounterLevel),
             &Tile::ShowRestockerUnlocked);
    showEach(InventoryBase::GetUnlockedItemWhenUpgradeMainCounter(m_MainCounterLevel), &Tile::ShowItemUnlocked);
}

void MainCounterLevelUpScreen::OnPressExpandShop() {
    SoundManager::GenericConfirm();
    ShopGameMode::SetCameraUnfocus(0, false, false);
    // Level 16 still goes on to the choice. Level 17 sets the flag at index 16 and ends the flow,
    // with neither a choice nor a reward panel.
    if (m_MainCounterLevel > kLastLevelWithRoom) {
        CPlayerData::m_IsRoomUnlocked.at(m_MainCounterLevel - 1) = true;
        return EndFlow();
    }
    ShowPanel(m_SelectNewRoomScreenGroup);
    UnlockableRoomManager::SetUnlockArrowIndicatorVisibility(true);
    ShopGameMode::CameraSetFOVZoom(40, 50);
    // Given back while the player chooses on the floor; the reward panel takes it again.
    m_Hold.Release();
    GameInstance::m_UnlockShopRoomMode = true;
    m_WorldMenuUI.OnEnterShopRoomUnlockingMode();
    PlaceObjectManager::SetDontAllowTap();
    UnlockableRoomManager::Instance()->CheckAutoUnlockRoom();
}

void MainCounterLevelUpScreen::OnShopRoomUnlocked(const CEventPlayer_OnShopRoomUnlocked&) {
    // At level 5 a count of 5 rooms passes and a count of 6 does not. Rooms opened while this flow
    // is not running get no reward panel either.
    const bool isEarned = m_MainCounterLevel >= UnlockableRoomManager::GetUnlockedRoomCount();
    if (m_IsScreenOpen && m_FinishHideLoadingScreen && isEarned) ShowUnlockNewRoomRewardScreen();
}

void MainCounterLevelUpScreen::ShowUnlockNewRoomRewardScreen() {
    SoundManager::GenericMenuOpen();
    m_Hold.Take();
    ShowPanel(m_UnlockRoomRewardScreenGroup);
    SoundManager::PlayAudioDelayed("SFX_New", 0.85f, 1, 1);
    SoundManager::PlayAudioDelayed("SFX_CustomerBuy", 0.35f, 1, 1);
    GameInstance::m_StopCoinGemTextLerp = true;
    // The fame is granted when the panel opens, not when it is closed. Closing only starts the
    // particles, so a player who quits in between does not depend on that button.
    CEventManager::QueueEvent(CEventPlayer_AddFame(GetFameRewardAmount(), false));
    StartRoutine(DelayForceSave());
}

Routine MainCounterLevelUpScreen::DelayForceSave() {
    // Leaves time for the queued fame event to be handled, so that the save can include it.
    co_await Seconds(0.05f);
    CGameManager::Instance()->SaveGameData(false);
    CGameManager::SaveGameToCloud();
}

void MainCounterLevelUpScreen::OnPressCloseRewardScreen() {
    SoundManager::GenericConfirm();
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::FamePoint, GetFameRewardAmount());
    EndFlow();
}

// Both ways out end here: closing the reward, and a level beyond the last room. In either case the
// hold is still taken, by the reward panel or by the level-up panel, and must be given back.
void MainCounterLevelUpScreen::EndFlow() {
    m_WorldMenuUI.OnPressDoneEditMode();
    GameInstance::m_UnlockShopRoomMode = false;
    GameInstance::m_StopCoinGemTextLerp = false;
    m_IsScreenOpen = false;
    m_Hold.Release();
    PlaceObjectManager::SetDontAllowTap();
    SoundManager::GenericMenuClose(1.2f);
    ShowPanel(nullptr);
}

// Null matches no panel and so hides all three.
void MainCounterLevelUpScreen::ShowPanel(const Node* panel) {
    for (Node* other : {m_ScreenGroup, m_SelectNewRoomScreenGroup, m_UnlockRoomRewardScreenGroup}) {
        other->SetActive(other == panel);
    }
}

void MainCounterLevelUpScreen::DebugTest() {
    // Steps through 1 to kTopLevel and then starts again: 0 gives 1, and kTopLevel gives 1 too.
    m_MainCounterLevel = m_MainCounterLevel % kTopLevel + 1;
    ShowMainCounterLevelUpScreen();
}

}  // namespace mg
