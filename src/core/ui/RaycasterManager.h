#pragma once

// Switches the hit tests of the scene's canvases, so that a drag which starts on a button presses nothing.

#include <vector>

#include "core/events/CSingleton.h"
#include "engine/ui/Canvas.h"

namespace mg {

class RaycasterManager : public CSingleton<RaycasterManager> {
public:
    static void SetUIRaycastEnabled(bool isEnabled);

    // A second later, freezes the rows and columns that were active at the first frame.
    Routine DisableLayoutGrp();

    // Switched too, besides those that are active at the first frame.
    std::vector<Handle<UIRaycaster>> m_CustomRaycasterList;
    std::vector<const UIRect*> m_HLayoutGrpExceptionList;

private:
    void Start() override;

    std::vector<Handle<UIRaycaster>> m_RaycasterList;
    std::vector<Handle<UIRect>> m_HLayoutGrpList, m_VLayoutGrpList;
};

}  // namespace mg
