/*
 * Runs one tutorial from its first shown step to the reward. Init shows it only if the player's
 * saved tutorial index matches its own; from then on GoNextGroup moves from step to step, and
 * after the last one TutorialFinish hides it, moves the player on and starts the linked tutorials.
 * The position lives in CPlayerData, which all tutorials read, and they also share one overlay, so
 * the order in which one ends and the next begins matters.
 */
#include "screens/tutorial/TutorialManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/content/InventoryBase.h"
#include "core/content/Settings.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/storage/Preferences.h"
#include "online/backend/BackendLogin.h"
#include "online/backend/BackendSaveData.h"
#include "online/services/OstrelAnalytic.h"
#include "screens/hud/CurrencyParticleSpawnerManager.h"
#include "screens/tutorial/TutorialOverlay.h"
#include "screens/tutorial/TutorialSubGroup.h"
#include "shop/ShopGameMode.h"
#include "shop/customers/CustomerManager.h"

namespace mg {
namespace {

constexpr int kCoinsInBurst = 100;

}  // namespace

// Both lists keep the script's order, because steps and hidden objects are addressed by their
// position in it. The step nodes start inactive until a step is shown.
void TutorialManager::Build() {
    for (const std::string& name : m_Script.m_HiddenObjects) m_HiddenObjectList.push_back(&FindSceneObject(name));
    for (const TutorialStep& step : m_Script.m_Steps) {
        Node& node = GetNode().AddChild(fmt::format("Step_{}", m_SubGroupList.size()));
        node.SetActive(false);
        m_SubGroupList.push_back(&node.Add<TutorialSubGroup>(step));
    }
}

void TutorialManager::Init() {
    const CGameManager& game = *CGameManager::Instance();
    if (game.m_DeveloperModeEnabled && game.m_ForceFinishTutorial) CPlayerData::m_HasFinishedTutorial = true;
    // With both switches on, the reset wins because it is applied last.
    if (game.m_DeveloperModeEnabled && game.m_ForceResetTutorial) CPlayerData::m_HasFinishedTutorial = false;

    // The player's finished flag is not read here. SettlePosition has already turned it into
    // m_HasFinishedTutorial and an index that belongs to no tutorial.
    if (m_HasFinishedTutorial || m_TutorialIndex != CPlayerData::m_TutorialIndex) return HideTutorial();
    if (m_IsMainMenuTutorial) OstrelAnalytic::StartTutorial(m_TutorialIndex, CPlayerData::m_TutorialSubgroupIndex);
    ShowTutorial();
}

// A saved step can lie outside the script: with 10 steps, 14 becomes 9 and -1 becomes 0. The clamp
// needs at least one step, which the script reader insists on.
int TutorialManager::NearestStep(int index) const {
    return std::clamp(index, 0, static_cast<int>(m_SubGroupList.size()) - 1);
}

void TutorialManager::ShowTutorial() {
    m_IsShown = true;
    GameInstance::m_OfflineTimeToEvaluate = 0;
    for (Node* object : m_HiddenObjectList) object->SetActive(false);

    m_CurrentSubGroupIndex = NearestStep(CPlayerData::m_TutorialSubgroupIndex);
    for (int index = 0; index < std::ssize(m_SubGroupList); ++index) {
        m_SubGroupList[index]->Init(*this, index);
        // A resumed tutorial hides everything again, so what earlier steps had revealed is
        // revealed once more. Resuming at step 5 replays the lists of steps 0 to 4; the list of
        // step 5 waits until that step is done.
        if (index >= m_CurrentSubGroupIndex) continue;
        for (const int object : m_SubGroupList[index]->m_Step.m_UnhideObjectIndex) UnHideObject(object);
    }
    m_SubGroupList[m_CurrentSubGroupIndex]->ShowGroup();

    if (m_Script.m_DisableCustomerSpawn) GameInstance::m_CanSpawnCustomer = false;
    // Runs second, so a script that sets both flags ends up with customers allowed. With neither
    // set, the current value stays.
    if (m_Script.m_EnableCustomerSpawn) GameInstance::m_CanSpawnCustomer = true;
    m_ScreenGroup.GetNode().SetActive(true);
}

void TutorialManager::HideTutorial() {
    // Init also comes here for tutorials that were never shown. They must leave the shared overlay
    // and the scene's objects alone, since another tutorial may be using them.
    if (!std::exchange(m_IsShown, false)) return;
    m_SubGroupList[m_CurrentSubGroupIndex]->HideGroup();
    m_ScreenGroup.GetNode().SetActive(false);
    UnHideAllObject();
}

void TutorialManager::UnHideObject(int index) { m_HiddenObjectList.at(index)->SetActive(true); }

void TutorialManager::UnHideAllObject() {
    for (Node* object : m_HiddenObjectList) object->SetActive(true);
}

// The index is that of the step which has just ended, and the list holds the objects it reveals.
// With 10 steps, ending step 8 shows step 9, and ending step 9 finishes the tutorial.
void TutorialManager::GoNextGroup(int currentSubgroupIndex, const std::vector<int>& unhideObjectIndex) {
    if (m_HasFinishedTutorial) return;
    if (currentSubgroupIndex + 1 >= std::ssize(m_SubGroupList)) return TutorialFinish();
    m_CurrentSubGroupIndex = currentSubgroupIndex + 1;
    m_SubGroupList[m_CurrentSubGroupIndex]->ShowGroup();
    for (const int object : unhideObjectIndex) UnHideObject(object);
}

void TutorialManager::TutorialFinish() {
    // Has to come before the linked tutorials start: they show the same overlay, and hiding it
    // afterwards would blank their first step.
    HideTutorial();
    if (m_IsMainMenuTutorial) {
        OstrelAnalytic::EndTutorial(m_TutorialIndex, m_CurrentSubGroupIndex);
        // Also has to precede the links, because Init compares the player's index with the linked
        // tutorial's own. Finishing tutorial 0 sets the index to 1, which lets tutorial 1 show
        // itself.
        if (!m_SkipUpdateIndex) AdvancePlayer();
    }
    if (m_LinkToNextTutorialAfterFinish) m_LinkToNextTutorialAfterFinish->Init();
    if (m_LinkToNextTutorialAfterFinish2) m_LinkToNextTutorialAfterFinish2->Init();
    if (m_HideTutorialAfterFinish) m_HideTutorialAfterFinish->TutorialFinish();
    // From here on Init will not show this tutorial again, and a late GoNextGroup does nothing.
    m_HasFinishedTutorial = true;
    GetNode().SetActive(false);
}

void TutorialManager::AdvancePlayer() {
    CPlayerData::m_TutorialIndex = m_TutorialIndex + 1;
    CPlayerData::m_TutorialSubgroupIndex = 0;
    // Finishing tutorial 0 gives 1 and only saves the new position. Finishing tutorial 1 gives 2,
    // which is kFinishedIndex, and leads to the reward, whose save comes later through
    // SaveOnceRewarded.
    if (CPlayerData::m_TutorialIndex >= kFinishedIndex) return GrantReward();
    FirebaseAnalytic::LogStartTutorial();
    BackendSaveData::SaveTutorialData();
    BackendSaveData::SaveCloudData();
    CGameManager::Instance()->SaveGameData(true);
}

void TutorialManager::GrantReward() {
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, kCoinsInBurst, false, true);
    const auto coins = BigNumberValue::FromFloat(Settings::Get<float>("tutorialRewardCoins"));
    // The burst above is given a fixed count of its own; the amount credited comes from the
    // settings.
    CEventManager::QueueEvent(CEventPlayer_AddCoin(coins, false));
    InventoryBase::AddStock(EItemType::BasicCardPack, Settings::Get<int>("tutorialRewardPacks"));

    CPlayerData::m_HasFinishedTutorial = true;
    Preferences::SetInt("HasFinishedTutorial", 1);
    CEventManager::AddListener(this, &TutorialManager::SaveOnceRewarded);
    CEventManager::QueueEvent(CEventPlayer_TutorialFinished(true));
    FirebaseAnalytic::LogEndTutorial();

    GameInstance::m_NewlyFinishedTutorial = true;
    LiftRestrictions();
    BackendLogin::Server_AddGlobalPoint(CPlayerData::m_GlobalPointCached);
}

// This record follows the coins through the queue, so the save has them.
void TutorialManager::SaveOnceRewarded(const CEventPlayer_TutorialFinished&) {
    // Listens for a single event, so that another one of this kind would not save again.
    CEventManager::RemoveListener(this, &TutorialManager::SaveOnceRewarded);
    CGameManager::Instance()->SaveGameData(true);
    CGameManager::SaveGameToCloud();
}

// Gives back what the steps may have taken from the player. It is static and touches only shared
// state, so DelayStart can also use it when late data ends a running tutorial.
void TutorialManager::LiftRestrictions() {
    GameInstance::m_CanAutoRestock = GameInstance::m_CanAutoFillShelf = true;
    if (CustomerManager* customers = CustomerManager::Instance()) customers->HoldCustomers(false);
    GameInstance::m_AllowMoveCamera = true;
    ShopGameMode::SetCameraUnfocus(0, false, false);
    GameInstance::m_CanDragMainMenuSlider = true;
    GameInstance::m_UnlockShopRoomMode = GameInstance::m_DisableChangePlacedObject = false;
}

}  // namespace mg
