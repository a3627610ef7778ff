/*
 * Follows one upgrade of a placed object or a vehicle by remembering the level it started from. A
 * finish bought with gems is written down as three integers by PaidFinish and turned back into a
 * job by OfPaidFinish, which the applier and the due test share. Finish then completes the job by
 * adding time to it.
 */
#include "screens/upgrade/UpgradeJob.h"

#include "core/content/RestockerData.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {

UpgradeJob::UpgradeJob(PlacedObjectDisplay& object) : m_Object(object), m_Level(object.m_Level) {}

UpgradeJob::UpgradeJob(RestockerObject& vehicle) : m_Vehicle(vehicle), m_Level(vehicle.m_Level) {}

// The level is compared as well as the flag: a job taken at level 2 is over once the level is 3,
// even if the flag is up again for the next upgrade. A job with neither subject is not running.
bool UpgradeJob::IsRunning() const {
    if (m_Object) return m_Object->m_IsShelfUpgrading && m_Object->m_Level == m_Level;
    return m_Vehicle && m_Vehicle->m_IsUpgrading && m_Vehicle->m_Level == m_Level;
}

int UpgradeJob::GemCost() const {
    if (!IsRunning()) return 0;
    return m_Object ? m_Object->GetInstantCompleteGemCost() : m_Vehicle->GetInstantCompleteGemCost();
}

// The order is kind, index, level, and OfPaidFinish reads it back the same way: vehicle 4 at level
// 2 becomes 1, 4, 2. The job must have a subject, running or not.
PaidEffect UpgradeJob::PaidFinish() const {
    const bool isVehicle = !m_Object;
    return {std::string(kPaidFinish), {isVehicle, isVehicle ? m_Vehicle->m_Index : m_Object->GetShelfIndex(), m_Level}};
}

std::optional<UpgradeJob> UpgradeJob::OfPaidFinish(const std::vector<int>& args) {
    // at() throws if fewer than three numbers were kept.
    const auto [isVehicle, index, level] = std::tuple(args.at(0), args.at(1), args.at(2));
    UpgradeJob job;
    const auto found = [index](const auto& list) { return index >= 0 && index < std::ssize(list) && list[index]; };
    if (isVehicle && found(RestockerObjectManager::GetRestockerList())) {
        job = UpgradeJob(*RestockerObjectManager::GetRestocker(index));
    } else if (!isVehicle && found(PlaceObjectManager::GetPlacedObjectList())) {
        job = UpgradeJob(*PlaceObjectManager::GetPlacedObject(index));
    }
    // A subject that is not found leaves an empty job at level 0. If the kept level is 0 too, that
    // job passes here, and IsRunning then answers false for it.
    if (job.m_Level != level) return {};
    return job;
}

// The gems are gone whether or not the job has ended by itself in the meantime.
void UpgradeJob::ApplyPaidFinish(const PaidOutcome& outcome, const std::vector<int>& args, bool mirrorsGems) {
    if (mirrorsGems) CEventManager::QueueEvent(CEventPlayer_AddGem(outcome.gems, true));
    if (const auto job = OfPaidFinish(args)) job->Finish();
}

bool UpgradeJob::IsPaidFinishDue(const std::vector<int>& args) {
    const auto job = OfPaidFinish(args);
    return job && job->IsRunning();
}

void UpgradeJob::Finish() const {
    if (!IsRunning()) return;
    // Adds the full time of the level, not just the rest, so it is enough however much has already
    // passed.
    if (m_Object) return m_Object->AddUpgradeTimePassed(m_Object->m_ShelfData->GetUpgradeTime(m_Level));
    m_Vehicle->AddUpgradeTimePassed(m_Vehicle->m_RestockerData->GetUpgradeTime(m_Level));
}

}  // namespace mg
