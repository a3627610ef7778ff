#include "screens/upgrade/UpgradeJob.h"

#include "core/content/RestockerData.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/restock/RestockerObject.h"

namespace mg {

UpgradeJob::UpgradeJob(PlacedObjectDisplay& object) : m_Object(object), m_Level(object.m_Level) {}

UpgradeJob::UpgradeJob(RestockerObject& vehicle) : m_Vehicle(vehicle), m_Level(vehicle.m_Level) {}

bool UpgradeJob::IsRunning() const {
    if (m_Object) return m_Object->m_IsShelfUpgrading && m_Object->m_Level == m_Level;
    return m_Vehicle && m_Vehicle->m_IsUpgrading && m_Vehicle->m_Level == m_Level;
}

int UpgradeJob::GemCost() const {
    if (!IsRunning()) return 0;
    return m_Object ? m_Object->GetInstantCompleteGemCost() : m_Vehicle->GetInstantCompleteGemCost();
}

void UpgradeJob::Finish() const {
    if (!IsRunning()) return;
    if (m_Object) return m_Object->AddUpgradeTimePassed(m_Object->m_ShelfData->GetUpgradeTime(m_Level));
    m_Vehicle->AddUpgradeTimePassed(m_Vehicle->m_RestockerData->GetUpgradeTime(m_Level));
}

}  // namespace mg
