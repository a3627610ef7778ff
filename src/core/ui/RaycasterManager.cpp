/*
 * Gathers the active raycasters, rows and columns once in Start; the later calls switch only what
 * those lists hold, so whatever appears afterwards is left alone.
 */
#include "core/ui/RaycasterManager.h"

#include <algorithm>

namespace mg {

void RaycasterManager::Start() {
    for (UIRaycaster* raycaster : Scene::FindAll<UIRaycaster>()) {
        if (raycaster->GetNode().IsActiveInHierarchy()) m_RaycasterList.push_back(raycaster);
    }
    // Copied once, so a raycaster added to the custom list after Start is not switched.
    m_RaycasterList.insert(m_RaycasterList.end(), m_CustomRaycasterList.begin(), m_CustomRaycasterList.end());

    for (UIRect* rect : Scene::FindAll<UIRect>()) {
        if (!rect->GetNode().IsActiveInHierarchy()) continue;
        const Flow flow = rect->GetLayout().flow;
        if (flow == Flow::Row && std::ranges::count(m_HLayoutGrpExceptionList, rect) == 0) {
            m_HLayoutGrpList.push_back(rect);
        }
        if (flow == Flow::Column) m_VLayoutGrpList.push_back(rect);
    }
}

void RaycasterManager::SetUIRaycastEnabled(bool isEnabled) {
    for (UIRaycaster* raycaster : Instance()->m_RaycasterList) {
        // A handle turns null when its raycaster is destroyed, and the list keeps such entries.
        if (raycaster) raycaster->SetEnabled(isEnabled);
    }
}

Routine RaycasterManager::DisableLayoutGrp() {
    co_await Seconds(1);
    for (const auto* groups : {&m_HLayoutGrpList, &m_VLayoutGrpList}) {
        for (UIRect* group : *groups) {
            if (group) group->SetLayoutEnabled(false);
        }
    }
}

}  // namespace mg
