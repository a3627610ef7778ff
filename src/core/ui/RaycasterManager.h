#pragma once

// Switches the hit tests of the canvases under its node, so that a drag which starts on a button presses nothing.

#include <vector>

#include "core/events/CSingleton.h"
#include "engine/ui/Canvas.h"

namespace mg {

class RaycasterManager : public CSingleton<RaycasterManager> {
public:
    static void SetUIRaycastEnabled(bool isEnabled);

    // A second later, freezes the rows and columns that were active at the first frame.
    Routine DisableLayoutGrp();

    // Hit testers elsewhere in the scene that are switched too.
    std::vector<Handle<UIRaycaster>> m_CustomRaycasterList;
    std::vector<const UIRect*> m_HLayoutGrpExceptionList;

private:
    void Start() override;

    std::vector<Handle<UIRaycaster>> m_RaycasterList;
    std::vector<Handle<UIRect>> m_HLayoutGrpList, m_VLayoutGrpList;
};

}  // namespace mg
