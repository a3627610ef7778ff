/*
 * Gathers running builds, vehicle upgrades and item research into a fixed set of entries, and
 * leads the player to whatever a pressed entry stands for. OpenScreen takes a snapshot of the
 * jobs; after that Update ticks the shown entries once a second, and an entry whose time is up
 * calls OnTimerEnded to be hidden. A press brings the job's subject, whose type picks the matching
 * GoTo.
 */
#include "screens/build/BuildProgressListScreen.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "core/ui/GenericScreen.h"
#include "screens/build/CameraVisit.h"
#include "shop/ShopGameMode.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {

void BuildProgressListScreen::OpenScreen() {
    PlaceObjectManager::SetDontAllowTap();
    if (m_IsScreenOpen) return CloseScreen();

    std::vector<BuildProgress> jobs = RunningJobs();
    if (jobs.size() > m_BuildProgressUIList.size()) jobs.resize(m_BuildProgressUIList.size());
    // Being stable, the sort keeps jobs with equal time left in the order they were gathered:
    // objects, vehicles, item.
    std::ranges::stable_sort(jobs, {}, &BuildProgress::GetTimeLeft);
    for (std::size_t i = 0; i < m_BuildProgressUIList.size(); ++i) {
        // Entries are reused between openings. With 3 jobs the first three are filled and the
        // others hidden, whatever they held before.
        m_BuildProgressUIList[i]->GetNode().SetActive(i < jobs.size());
        if (i < jobs.size()) m_BuildProgressUIList[i]->UpdateUI(jobs[i]);
    }
    m_EmptyGrp->SetActive(jobs.empty());

    m_IsScreenOpen = true;
    m_ScreenGrp->SetActive(true);
    SoundManager::GenericMenuOpen();
}

void BuildProgressListScreen::CloseScreen() {
    // Reads the old flag and clears it in one step, so closing a closed list does nothing and
    // makes no sound.
    if (!std::exchange(m_IsScreenOpen, false)) return;
    PlaceObjectManager::SetDontAllowTap();
    // Drops the fraction of a second left over, so the next opening waits a full second before its
    // first tick.
    m_SecondTimer = 0;
    m_ScreenGrp->SetActive(false);
    SoundManager::GenericMenuClose();
}

// The passed times are copied into the jobs, which no longer follow their sources afterwards; the
// entries advance the copies themselves.
std::vector<BuildProgress> BuildProgressListScreen::RunningJobs() const {
    std::vector<BuildProgress> jobs;
    for (PlacedObjectDisplay* object : PlaceObjectManager::GetUpgradingPlacedObjectList()) {
        const ShelfData& data = *object->m_ShelfData;
        jobs.push_back({Handle(object), data.name, data.icon, object->m_UpgradeTimePassed, object->m_UpgradeTime});
    }
    for (RestockerObject* vehicle : RestockerObjectManager::GetUpgradingObjectList()) {
        const RestockerData& data = *vehicle->m_RestockerData;
        jobs.push_back({Handle(vehicle), data.name, data.icon, vehicle->m_UpgradeTimePassed, vehicle->m_UpgradeTime});
    }
    // Research adds one job at most, as the player data holds a single item. Its duration is
    // looked up by the item's current level.
    if (const EItemType item = CPlayerData::m_UpgradeItemType;
        CPlayerData::m_IsUpgradingItem && item != EItemType::None) {
        const ItemData& data = InventoryBase::GetItemData(item);
        jobs.push_back({item, data.name, data.icon, CPlayerData::m_UpgradeItemTimePassed,
                        data.GetUpgradeTime(InventoryBase::GetItemLevel(item))});
    }
    return jobs;
}

void BuildProgressListScreen::Update() {
    if (!m_IsScreenOpen) return;
    m_SecondTimer += Time::Delta();
    if (m_SecondTimer < 1) return;
    // Subtracting keeps the remainder, so 1.02 leaves 0.02 for the next second. After a frame of 3
    // seconds the missed ticks follow one per frame.
    m_SecondTimer -= 1;
    for (BuildProgressUI* entry : m_BuildProgressUIList) {
        if (entry->GetNode().IsActiveSelf()) entry->UpdateTime();
    }
}

void BuildProgressListScreen::OnTimerEnded(BuildProgressUI& entry) {
    entry.GetNode().SetActive(false);
    // Runs after the entry is hidden, so when the last one ends the empty notice takes its place.
    m_EmptyGrp->SetActive(
        std::ranges::none_of(m_BuildProgressUIList, [](auto* other) { return other->GetNode().IsActiveSelf(); }));
}

void BuildProgressListScreen::OnPressProgressBar(const BuildProgress::Subject& subject) {
    const auto isShown = [](const GenericScreen* screen) { return screen->m_ScreenGroup->IsActiveSelf(); };
    if (std::ranges::any_of(m_RefillScreens, isShown)) return;
    PlaceObjectManager::SetDontAllowTap();
    // The variant's type selects the overload, so a new kind of subject needs a GoTo of its own to
    // compile.
    std::visit([this](const auto& target) { GoTo(target); }, subject);
}

void BuildProgressListScreen::GoTo(EItemType item) {
    Log::Message("OnPressProgressBar typeIndex 2 index {}", Ordinal(item));
    ShopGameMode::OpenUnlockItemScreen(item);
}

void BuildProgressListScreen::GoTo(RestockerObject* vehicle) {
    ShopGameMode::CloseUnlockItemScreen();
    // The subject was stored when the list was opened, so it may be gone by the time of the press.
    // The item screen is closed either way.
    if (!vehicle) return;
    Log::Message("OnPressProgressBar typeIndex 1 index {}", vehicle->m_Index);
    // Leaves edit mode before the vehicle is selected, so that the two do not overlap.
    if (PlaceObjectManager::IsInEditMode()) PlaceObjectManager::Instance()->ExitEditMode(false);
    RestockerObjectManager::OnTouchRestocker(vehicle->m_Index, false);
    VisitWithCamera(*this, *vehicle);
}

void BuildProgressListScreen::GoTo(PlacedObjectDisplay* object) {
    ShopGameMode::CloseUnlockItemScreen();
    if (!object) return;
    Log::Message("OnPressProgressBar typeIndex 0 index {}", object->m_Index);
    VisitWithCamera(*this, *object);
    PlaceObjectManager::Instance()->ForceSelectPlacedObject(object);
}

}  // namespace mg
