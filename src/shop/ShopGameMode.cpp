/*
 * Handles the shop scene's start, its tap and back key input, and static calls that pass camera
 * requests on to m_Camera. Two events steer it: loaded game data lets Update watch the back key,
 * and loaded backend data runs Init, which lets the main menu slider be dragged. The static
 * functions that need the scene go through Instance(), so a live instance must exist, and m_Camera
 * must be set before a camera call. Back presses and debug currency leave as queued events.
 */
#include "shop/ShopGameMode.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/FlowEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "online/backend/BackendLogin.h"
#include "online/services/GameServiceManager.h"
#include "online/services/OstrelAnalytic.h"
#include "shop/boosts/MagicItemManager.h"
#include "shop/camera/GameCameraMovement.h"
#include "shop/customers/CustomerManager.h"

namespace mg {
namespace {

constexpr float kUnfocusedFOV = 40;
constexpr float kCustomerBoostSeconds = 15;
constexpr BigNumberValue kDebugCoins{ENumberNotation::Qa, 100};
constexpr int kDebugFame = 100000;

GameCameraMovement& ShopCamera() { return *ShopGameMode::Instance()->m_Camera; }

}  // namespace

void ShopGameMode::OnEnable() {
    CEventManager::AddListener(this, &ShopGameMode::OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &ShopGameMode::OnFinishBackendDataLoading);
}

void ShopGameMode::OnDisable() { CEventManager::RemoveListeners(this); }

void ShopGameMode::Start() {
    // The service check runs only while the login is marked as restarting, and it comes before
    // OnSceneStart.
    if (BackendLogin::m_IsRestarting) GameServiceManager::GameServiceCheck();
    BackendLogin::OnSceneStart();
    GameInstance::m_IsGameRestarting = false;
}

void ShopGameMode::Init() {
    // The exchange marks Init as run on every call. A later call returns early only once all
    // backend data is loaded; until then it enables the slider again.
    if (std::exchange(m_HasInit, true) && BackendLogin::m_FinishedAllDataLoading) return;
    GameInstance::m_CanDragMainMenuSlider = true;
}

void ShopGameMode::Update() {
    if (Input::PointerWentDown()) {
        // There is one ripple for the whole screen, so a new press restarts it at the new place.
        m_GlobalTapVFX->Replay();
        m_GlobalTapVFX->GetNode().SetPosition(Vec3(Input::PointerPosition(), 0));
    }
    if (m_FinishLoading) WatchBackKey();
}

// Reports a back press when the key is released, at most once for each press. The latch is set on
// the way down and stays set while the key is held, because the test for a held key returns before
// the exchange can clear it.
void ShopGameMode::WatchBackKey() {
    // A press that the keyboard's field has taken for itself never counts.
    m_IsBackKeyDown |= Input::KeyWentDown(Key::Escape);
    if (Input::KeyIsDown(Key::Escape) || !std::exchange(m_IsBackKeyDown, false)) return;
    // The latch is already cleared here, so a press made during the tutorial is dropped and not
    // sent later.
    if (!CPlayerData::m_HasFinishedTutorial) return;
    const bool isAtMainMenu = GameInstance::m_CanDragMainMenuSlider;
    Log::Message("OnPressBackButton m_CanDragMainMenuSlider : {}", isAtMainMenu ? "True" : "False");
    CEventManager::QueueEvent(CEventPlayer_OnPressBackButton(isAtMainMenu));
}

void ShopGameMode::SetCameraFocusDirectionOffset(Vec3 offset) { ShopCamera().SetFocusDirectionOffset(offset); }

void ShopGameMode::SetCameraToViewTarget(Node* caller, float targetFOV) {
    ShopCamera().SetViewObject(caller, targetFOV, false, false);
}

void ShopGameMode::SetCameraUnfocus(float delayTime, bool backToLastPos, bool backToLastZoom) {
    if (delayTime != 0) {
        // The delayed call passes a delay of 0 and so takes the immediate path below.
        Instance()->After(delayTime, [backToLastPos] { SetCameraUnfocus(0, backToLastPos, false); });
        return;
    }
    // Clears the offset so that the next focus starts from the default direction.
    SetCameraFocusDirectionOffset(Vec3(0));
    ShopCamera().SetViewObject(nullptr, kUnfocusedFOV, backToLastPos, backToLastZoom);
}

void ShopGameMode::CameraSetFOVZoom(float targetFOV, float extraZoomOutAmount) {
    ShopCamera().ForceZoomAmount(targetFOV, extraZoomOutAmount);
}

void ShopGameMode::SetDepthCamEnabled(bool isEnabled) { ShopCamera().SetDepthCamEnabled(isEnabled); }

void ShopGameMode::CameraAllowMaxZoomOut(bool isAllowed) { ShopCamera().CameraAllowMaxZoomOut(isAllowed); }

void ShopGameMode::BoostCustomerChance() {
    SoundManager::PlayAudio("SFX_LevelUp");
    CustomerManager::Instance()->StartBoostCustomerCount(kCustomerBoostSeconds);
    OstrelAnalytic::StartBoostCustomerCount();
}

void ShopGameMode::FinishWatchAdReduceRestockTime(float) {
    SoundManager::PlayAudio("SFX_LevelUp");
    OstrelAnalytic::FinishWatchAdReduceRestockTime();
}

void ShopGameMode::ShowTapVFX(Vec3 position) {
    const std::vector<Node*>& pool = Instance()->m_TapVFXList;
    // An inactive node is a free one. When all of them are playing, the new effect is skipped.
    const auto free = std::ranges::find(pool, false, &Node::IsActiveSelf);
    if (free == pool.end()) return;
    Node* effect = *free;
    effect->SetPosition(position);
    effect->SetActive(true);
    // Switching the node off hands it back to the pool, so each effect holds its node for half a
    // second.
    Instance()->After(kTapVFXSeconds, [effect] { effect->SetActive(false); });
}

// The count changes only when the backend answers with success, so the item can't be used at once.
void ShopGameMode::DebugAddMagicItem() { MagicItemManager::AddMagicItemCount(EMagicItem::MICustomer, 1); }

void ShopGameMode::DebuguseMagicItem() { MagicItemManager::ActivateBoost(EMagicItem::MICustomer); }

void ShopGameMode::DebugMaxCurrency() {
    CEventManager::QueueEvent(CEventPlayer_AddCoin(kDebugCoins, true));
    CEventManager::QueueEvent(CEventPlayer_AddFame(kDebugFame, true));
}

}  // namespace mg
