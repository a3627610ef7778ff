/*
 * Waits begin in OnEnable or Start and end in a short callback that shows, hides, destroys or
 * loads something.
 */
#include "core/util/TimedBehaviours.h"

#include "core/events/CEventManager.h"
#include "core/player/GameInstance.h"

namespace mg {

void ActivateAfterTime::OnEnable() {
    if (m_EnableObject) m_EnableObject->SetActive(false);
    After(m_Timer, [this] {
        if (m_EnableObject) m_EnableObject->SetActive(true);
    });
}

void DeactivateAfterTime::OnEnable() {
    After(m_Timer, [this] { GetNode().SetActive(false); });
}

void DeactivateAfterTime::OnDisable() {
    // This override takes the place of the base's, so the running wait has to be stopped by
    // calling it here.
    TimedBehaviour::OnDisable();
    // Hidden with its parent, it does not come back with it.
    GetNode().SetActive(false);
}

void DestroyAfterTime::Start() {
    After(1, [this] { GetNode().Destroy(); });
}

void OpenLevel::Start() {
    if (m_AutoOpenAfterTime != kNever) After(m_AutoOpenAfterTime, [this] { Scene::Load(EnumName(m_LevelName)); });
}

void OpenLevel::OpenLevelName() {
    // The exchange sets the flag and yields its old value, so a second press returns before it
    // queues another scene change.
    if (std::exchange(m_IsOpeningLevel, true)) return;
    GameInstance::m_CurrentSceneIndex = m_CurrentScreenIndex;
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(m_LevelName));
}

}  // namespace mg
