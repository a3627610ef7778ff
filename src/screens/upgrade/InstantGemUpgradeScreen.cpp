/*
 * Offers to end a running upgrade at once, for gems or for a magic item. Both Open methods show
 * their subject and pass its job to Offer, which keeps it in m_Job, works out the price and opens
 * the screen. Either payment waits for an answer during which the job may end or change, so the
 * code asks again whether it is running before it acts or closes.
 */
#include "screens/upgrade/InstantGemUpgradeScreen.h"

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "core/player/CPlayerData.h"
#include "screens/upgrade/GemFinish.h"
#include "shop/ShopGameMode.h"
#include "shop/boosts/MagicItemManager.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {
namespace {

int MagicItemsHeld() { return MagicItemManager::GetCurrentMagicItemCount(EMagicItem::MIEverything); }

bool CanOwnAnotherBuilder() {
    return InventoryBase::GetTotalBuilderCount() <
           InventoryBase::GetCreatedShelfCountLimit(EPlacedObjectIndex::Builder);
}

}  // namespace

void InstantGemUpgradeScreen::OnEnable() {
    SubjectScreen::OnEnable();
    CEventManager::AddListener(this, &InstantGemUpgradeScreen::OnLevelUp<CEventPlayer_OnShelfLevelUp>);
    CEventManager::AddListener(this, &InstantGemUpgradeScreen::OnLevelUp<CEventPlayer_OnMainCounterLevelUp>);
    CEventManager::AddListener(this, &InstantGemUpgradeScreen::OnLevelUp<CEventPlayer_OnRestockerLevelUp>);
}

void InstantGemUpgradeScreen::OpenShelfUpgradeScreen(int shelfArrayIndex, bool notEnoughBuilder, bool useMagicItem) {
    PlacedObjectDisplay& object = *PlaceObjectManager::GetPlacedObject(shelfArrayIndex);
    // The offset is added to a scale of 1: 0 leaves the icon as it is, 0.2 makes it a fifth
    // larger.
    ShowSubject(object.m_ShelfData->name, object.m_ShelfData->icon, 1 + object.m_ShelfData->iconSizeOffset);
    Offer(UpgradeJob(object), notEnoughBuilder, useMagicItem);
}

void InstantGemUpgradeScreen::OpenRestockerInfoScreen(int arrayIndex, bool notEnoughBuilder, bool useMagicItem) {
    RestockerObject& vehicle = *RestockerObjectManager::GetRestocker(arrayIndex);
    const RestockerData& data = *vehicle.m_RestockerData;
    ShowSubject(data.name, data.icon, 1 + data.iconSizeOffset);
    Offer(UpgradeJob(vehicle), notEnoughBuilder, useMagicItem);
}

void InstantGemUpgradeScreen::Offer(const UpgradeJob& job, bool notEnoughBuilder, bool useMagicItem) {
    m_Job = job;
    // An upgrade that has ended by now has nothing left to sell.
    if (!job.IsRunning()) return CloseScreen();
    // During the tutorial a price of 4 becomes 0, while 5 stays 5.
    m_GemCost = GemFinishPrice(job.GemCost());
    m_LevelText->SetText("Finish upgrade to level XXX instantly"_t, job.TargetLevel());
    // Both flags must be set before OpenScreen, since OnOpenScreen picks the buttons by them.
    m_IsNotEnoughBuilderPrompt = notEnoughBuilder;
    m_IsUseMagicItem = useMagicItem;

    // The tutorial skips the question and confirms at once. That works without an open screen
    // because OnPressConfirmUpgrade does its own checks.
    if (!CPlayerData::m_HasFinishedTutorial) return OnPressConfirmUpgrade();
    OpenScreen();
    EvaluateEnoughResources();
}

void InstantGemUpgradeScreen::OnOpenScreen() {
    SubjectScreen::OnOpenScreen();
    // A missing builder outweighs the magic item: with both flags set, the gem button is shown.
    const bool paysWithItem = m_IsUseMagicItem && !m_IsNotEnoughBuilderPrompt;
    m_NotAvailableToolBoxText->SetActive(m_IsNotEnoughBuilderPrompt);
    // At the limit of builders there is none left to get, so finishing for gems remains.
    m_GetBuilderBtn->SetActive(m_IsNotEnoughBuilderPrompt && CanOwnAnotherBuilder());
    m_GemUpgradeBtn->SetActive(!paysWithItem);
    m_MagicItemUpgradeBtn->SetActive(paysWithItem);
    m_MagicItemCountText->SetText(fmt::format("1 / {}", MagicItemsHeld()));
}

void InstantGemUpgradeScreen::OnCloseScreen() {
    SubjectScreen::OnCloseScreen();
    CEventManager::QueueEvent(CEventPlayer_OnCloseGemInstantUpgradeScreen());
}

void InstantGemUpgradeScreen::EvaluateEnoughResources() {
    // The gems are the one cost filled in and the one tested, so the reason is either None or
    // NotEnoughGem.
    m_CannotUpgradeReasonIndex = DenyTests({.gems = m_GemCost}).Gems().Reason();
    m_GemCostText->Set(GroupDigits(m_GemCost), m_CannotUpgradeReasonIndex == EDenyActionIndex::None);
}

void InstantGemUpgradeScreen::OnPressConfirmUpgrade() {
    if (!m_Job.IsRunning()) return CloseScreen();
    // The player's gems may have changed since the screen opened, so the reason is worked out
    // afresh.
    EvaluateEnoughResources();
    if (m_CannotUpgradeReasonIndex != EDenyActionIndex::None) {
        SoundManager::GenericCancel();
        LogRefusal(m_CannotUpgradeReasonIndex);
        return RaiseShortage(m_CannotUpgradeReasonIndex);
    }
    SoundManager::GenericConfirm();
    // The paid effect finishes the job itself; the callback just closes the screen. It looks at
    // m_Job again, as another job may be on offer by then.
    SpendGems(*this, m_GemCost, m_Job.PaidFinish(), [this] { CloseIfJobIsOver(); });
}

void InstantGemUpgradeScreen::OnPressConfirmUpgradeWithMagicItem() {
    if (!m_IsUseMagicItem) return;
    if (!m_Job.IsRunning()) return CloseScreen();
    if (MagicItemsHeld() <= 0) return SoundManager::GenericCancel();
    SoundManager::GenericConfirm();
    // Takes a copy of the job, so the upgrade that was paid for is finished even if m_Job has been
    // replaced before the answer comes.
    auto onAnswer = [this, job = m_Job](const CBackendEvent_ServerActivateMagicItemCallback& answer) {
        // A time left of 0 still counts as activated; -1 does not.
        if (answer.m_IsSuccess && answer.m_ServerBoostTimeLeft > -1) Finish(job);
    };
    MagicItemManager::ActivateBoost(EMagicItem::MIEverything, {this, onAnswer});
}

void InstantGemUpgradeScreen::Finish(const UpgradeJob& job) {
    job.Finish();
    CloseIfJobIsOver();
}

// Asks about the job on show, not the one just finished, so an offer for another upgrade that
// still runs stays open.
void InstantGemUpgradeScreen::CloseIfJobIsOver() {
    if (!m_Job.IsRunning()) CloseScreen();
}

void InstantGemUpgradeScreen::OnPressGetToolbox() {
    CloseScreen();
    // The upgrade screens this one was opened from are closed too, leaving the way clear for the
    // build screen.
    for (const auto& screen : m_UpgradeScreens) screen->CloseScreen();
    ShopGameMode::OpenBuildObjectScreen(EPlacedObjectIndex::Builder);
    RestockerObjectManager::OnDeselectRestocker(false);
}

}  // namespace mg
