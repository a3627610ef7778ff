/*
 * Offers the next level of one vehicle, tells what stands in its way and starts the upgrade.
 * Opening stores the vehicle first, because the deny tests and the start both work on it.
 */
#include "screens/upgrade/RestockerUpgradeScreen.h"

#include "core/audio/SoundManager.h"
#include "core/content/RestockerData.h"
#include "core/events/CEventManager.h"
#include "core/events/TutorialEvents.h"
#include "screens/upgrade/LevelStats.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {

void RestockerUpgradeScreen::OpenRestockerUpgradeScreen(int arrayIndex) {
    m_CurrentRestockerObject = RestockerObjectManager::GetRestocker(arrayIndex);
    const RestockerData& data = *m_CurrentRestockerObject->m_RestockerData;
    ShowSubject(data);
    // Comes before the lines that use m_Level and the cost of the offer.
    ShowOffer(data, m_CurrentRestockerObject->m_Level);
    ShowVehicleStats(*m_UpgradeFillBarList[0], *m_UpgradeFillBarList[1], data, m_Level, StatView::WithNextLevel);
    EvaluateEnoughResources();
    OpenScreen();
}

void RestockerUpgradeScreen::OnOpenScreen() {
    UpgradeConfirmScreen::OnOpenScreen();
    CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::OpenVehicleUnlockScreen));
}

EDenyActionIndex RestockerUpgradeScreen::FindDenyReason() {
    // A vehicle counts as out while either flag is set, so a finished run blocks the upgrade until
    // its flag is cleared.
    const bool isDelivering = m_CurrentRestockerObject->m_IsRestocking || m_CurrentRestockerObject->m_FinishRestocking;
    return DenyTests(m_Cost)
        .FailIf(IsMaxLevel(), EDenyActionIndex::MaxLevel)
        .Builder(!IsMaxLevel())
        .Money()
        .Fame()
        .FailIf(isDelivering, EDenyActionIndex::RestockerOutDelivery, "Cannot upgrade when vehicle out restocking")
        .MainCounterLevel()
        .Reason();
}

void RestockerUpgradeScreen::StartUpgrade() {
    m_CurrentRestockerObject->StartUpgrade();
    CloseScreen();
    SoundManager::PlayAudio("SFX_PercStarJingle1", 0.5f);
}

}  // namespace mg
