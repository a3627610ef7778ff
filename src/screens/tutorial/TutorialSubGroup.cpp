/*
 * Plays one step of a tutorial. ShowGroup writes the step's rules into the shared GameInstance
 * switches, moves the camera, prepares the scene and the speech, and then activates the node. From
 * there a button, a timer, an event or a goal already reached leads to OnPressGoNextButton, which
 * hides the step and hands over to the manager. Init must come before the rest, because the stored
 * manager is used without a check.
 */
#include "screens/tutorial/TutorialSubGroup.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "core/ui/GenericSliderScreen.h"
#include "engine/text/Markup.h"
#include "online/services/OstrelAnalytic.h"
#include "screens/menu/MainMenuSlider.h"
#include "screens/settings/StartPlayerNameScreen.h"
#include "screens/tutorial/GuideSpeech.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialOverlay.h"
#include "shop/ShopGameMode.h"
#include "shop/customers/CustomerManager.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {
namespace {

// The smaller angle brings the camera closer: 22 for the bike and the name board, 27 for other
// things in the shop.
constexpr float kCloseFieldOfView = 22, kShopFieldOfView = 27;
const Vec3 kBikeFocusOffset{-0.01f, 0.35f, 0};
const Vec3 kNameBoardFocusOffset{0, 0.08f, 0};

// Overrides the step's own m_AllowMoveCamera, so it has to run after ShowGroup has set that
// switch.
void LookAt(Node& thing, Vec3 offset, float fieldOfView) {
    GameInstance::m_AllowMoveCamera = true;
    ShopGameMode::SetCameraFocusDirectionOffset(offset);
    ShopGameMode::SetCameraToViewTarget(&MiddleOf(thing), fieldOfView);
}

// Dragging the menu slider stays off until EndCloseUp, which may belong to a later step: ShowGroup
// resets the other switches but not this one.
void StartCloseUp(Node& thing, Vec3 offset) {
    LookAt(thing, offset, kCloseFieldOfView);
    GameInstance::m_CanDragMainMenuSlider = false;
}

void EndCloseUp() {
    ShopGameMode::SetCameraUnfocus(0, false, false);
    GameInstance::m_AllowMoveCamera = false;
    GameInstance::m_CanDragMainMenuSlider = true;
}

// Objects that are not shelves count as full, and so does a shop without any placed object, since
// all_of is true for an empty list.
bool AreShelvesFull() {
    return std::ranges::all_of(PlaceObjectManager::GetPlacedObjectList(), [](const PlacedObjectDisplay* object) {
        const int index = object->GetShelfIndex();
        return object->GetCurrentPlacedObjectType() != EPlacedObjectType::Shelf ||
               InventoryBase::GetShelfCurrentCapacity(index) >= InventoryBase::GetShelfMaxCapacity(index);
    });
}

int BasicPackCount() { return InventoryBase::GetCollectionPackCount(ECollectionPackType::BasicCardPack); }

}  // namespace

// The manager is stored before HideGroup, which reads it if the node is still active.
void TutorialSubGroup::Init(TutorialManager& tutorialManager, int index) {
    m_TutorialManager = &tutorialManager;
    m_SubGroupIndex = index;
    HideGroup();
}

void TutorialSubGroup::OnEnable() {
    // A step with just a button or a timer has no event to listen for.
    if (m_Step.m_GoNextCondition == ETutorialGoNextCondition::None) return;
    CEventManager::AddListener(this, &TutorialSubGroup::TutorialGoNextCondition);
    if (!IsSalesStep()) return;
    CEventManager::AddListener(this, &TutorialSubGroup::OnSoldBasicPack);
    UpdateFillBarCardSold();
}

void TutorialSubGroup::OnDisable() { CEventManager::RemoveListeners(this); }

// The three switches are rewritten for every step, so nothing carries over from the one before.
// Note the reversed sense of the first: a step that forbids moving objects sets it to true.
// MoveCamera follows them because it may change m_AllowMoveCamera again.
void TutorialSubGroup::ShowGroup() {
    GameInstance::m_UnlockShopRoomMode = !m_Step.m_AllowMovePlacedObject;
    GameInstance::m_DisableChangePlacedObject = m_Step.m_DisableChangePlacedObject;
    GameInstance::m_AllowMoveCamera = m_Step.m_AllowMoveCamera;
    MoveCamera();
    SetTheStage();
    Speak();
    // Comes after Speak, because OnEnable puts the sales progress on the speech that Present has
    // set up for this step.
    GetNode().SetActive(true);

    // Stored before the save below, so that the saved game names the step now on show.
    CPlayerData::m_TutorialSubgroupIndex = m_SubGroupIndex;
    OstrelAnalytic::StartTutorial(m_TutorialManager->m_TutorialIndex, m_SubGroupIndex);
    if (GameInstance::m_HasFinishHideLoadingScreen) CGameManager::Instance()->SaveGameData(true);
}

void TutorialSubGroup::MoveCamera() const {
    if (m_Step.m_CameraMoveToBike) {
        StartCloseUp(RestockerObjectManager::GetRestocker(0)->GetNode(), kBikeFocusOffset);
    } else if (m_Step.m_CameraStopMoveToBike) {
        EndCloseUp();
    }
    // Checked apart from the bike, so one step can end the close-up of the bike and then begin
    // that of the name board.
    if (m_Step.m_CameraMoveToShopNameBoard) {
        StartCloseUp(FindSceneObject(m_Step.m_CameraFocusObject), kNameBoardFocusOffset);
    } else if (m_Step.m_CameraStopMoveToShopNameBoard) {
        EndCloseUp();
    } else if (Node* thing = m_Step.m_CameraFocusObject.empty()
                                 ? nullptr
                                 : Scene::Root().FindDescendant(m_Step.m_CameraFocusObject)) {
        // A missing object is passed over here, while the name board's lookup throws. The slider
        // can still be dragged, as this is no close-up.
        LookAt(*thing, Vec3(0), kShopFieldOfView);
    }
}

void TutorialSubGroup::SetTheStage() const {
    if (m_Step.m_TurnToShopPage) MainMenuSlider::Instance()->SetFocusedScreen(MenuPage::Shop);
    // Passed on for every step, false included, so a step that does not hold customers lifts the
    // hold of the one before.
    if (CustomerManager* customers = CustomerManager::Instance()) customers->HoldCustomers(m_Step.m_HoldCustomers);
    if (m_Step.m_BulkSpawnCustomer) CustomerManager::Instance()->BulkSpawnCustomer();
    if (m_Step.m_CallPlayerRenameScreenOnStart) m_TutorialManager->m_StartPlayerNameScreen->OpenScreen();
    if (!m_Step.m_OpenScreen.empty()) {
        auto* screen = FindSceneObject(m_Step.m_OpenScreen).Get<GenericSliderScreen>();
        if (screen && !screen->m_IsScreenOpen) screen->OpenScreen();
    }
    if (!m_Step.m_ShowObjectWhenStart.empty()) FindSceneObject(m_Step.m_ShowObjectWhenStart).SetActive(true);
}

void TutorialSubGroup::Speak() {
    TutorialOverlay& overlay = m_TutorialManager->Overlay();
    // The button is the one way on that plays the confirm sound; timer, event and goal pass false.
    overlay.Present(m_Step, [this] { OnPressGoNextButton(true); });
    if (!m_Step.m_ShowChannelName) return;
    // The player chose the name, so it is escaped lest its characters be read as markup.
    overlay.Speech().ShowHeadline(
        fmt::format("{} {}!!!", EscapeMarkup(CPlayerData::GetPlayerName()), Translate("CHANNEL"_t)));
}

void TutorialSubGroup::HideGroup() {
    // Has to run before the node is switched off: the active flag tells a step that was shown from
    // one that Init merely hides, and keeps a second call from reporting the end twice.
    if (GetNode().IsActiveSelf()) OstrelAnalytic::EndTutorial(m_TutorialManager->m_TutorialIndex, m_SubGroupIndex);
    if (!m_Step.m_HideObjectWhenEnd.empty()) FindSceneObject(m_Step.m_HideObjectWhenEnd).SetActive(false);
    GetNode().SetActive(false);
}

void TutorialSubGroup::OnPressGoNextButton(bool playSound) {
    // Before a restart, player state may already describe another shop.
    if (GameInstance::m_IsGameRestarting) return;
    if (playSound) SoundManager::GenericConfirm(1, 1);
    // Hiding comes first. Were the next step shown before it, an object that this step hides and
    // the next one shows would end up hidden.
    HideGroup();
    m_TutorialManager->GoNextGroup(m_SubGroupIndex, m_Step.m_UnhideObjectIndex);
}

void TutorialSubGroup::Update() {
    if (IsAlreadyDone()) return OnPressGoNextButton(false);
    // Without this return, the -1 of kNoTimer would count as elapsed in the first frame.
    if (m_Step.m_GoNextAfterTime == TutorialStep::kNoTimer) return;
    m_Timer += Time::Delta();
    if (m_Timer < m_Step.m_GoNextAfterTime) return;
    // Lets the step wait its full time again if it is shown once more.
    m_Timer = 0;
    OnPressGoNextButton(false);
}

// What was done before the step began is not announced again: full shelves take no more, and empty ones sell no more.
bool TutorialSubGroup::IsAlreadyDone() const {
    if (m_Step.m_GoNextWhenShelvesFull) return AreShelvesFull();
    // Collected packs decide, not loose sales: with a target of 1000 and, say, 200 sales to a
    // pack, the step is done at 5 packs.
    return IsSalesStep() &&
           BasicPackCount() >= m_Step.m_TargetBasicPackCount / CPlayerData::GetSellAmountRequiredToCollectPack();
}

void TutorialSubGroup::TutorialGoNextCondition(const CEventPlayer_TutorialGoNextCondition& event) {
    if (event.m_TutorialGoNextCondition == m_Step.m_GoNextCondition) OnPressGoNextButton(false);
}

// The coins in the event are ignored; it is just the moment to count again from the player's data.
void TutorialSubGroup::OnSoldBasicPack(const CEventPlayer_AddCoin&) {
    UpdateFillBarCardSold();
    if (IsAlreadyDone()) OnPressGoNextButton(false);
}

void TutorialSubGroup::UpdateFillBarCardSold() {
    // Adds loose sales to those already turned into packs: at 200 to a pack, 3 packs and 50 loose
    // sales show 650.
    const int sold = CPlayerData::m_StockSoldList.at(Ordinal(EItemType::BasicCardPack)) +
                     BasicPackCount() * CPlayerData::GetSellAmountRequiredToCollectPack();
    // Keeps the bar from running backwards should the sum dip while sales are turned into a pack.
    m_FillAmount = std::max(m_FillAmount, sold);
    m_TutorialManager->Overlay().Speech().ShowProgress(m_FillAmount, m_Step.m_TargetBasicPackCount);
}

}  // namespace mg
