/*
 * Keeps the user segment index as a local preference, where a later call overwrites the earlier
 * value, and answers the end of backend loading with log lines only, whatever m_CanUseAnalytic
 * says.
 */
#include "online/services/OstrelAnalytic.h"

#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "engine/storage/Preferences.h"

namespace mg {

void OstrelAnalytic::SetUserSegmentIndex(int index) { Preferences::SetInt("LocalUserSegmentIndex", index); }

void FirebaseAnalytic::OnEnable() { CEventManager::AddListener(this, &FirebaseAnalytic::OnFinishBackendDataLoading); }

void FirebaseAnalytic::OnDisable() { CEventManager::RemoveListeners(this); }

void FirebaseAnalytic::OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) {
    Log::Message("Firebase OnFinishBackendDataLoading try SetUserId ");
    if (m_CanUseAnalytic) Log::Message("Firebase SetUserId");
}

}  // namespace mg
