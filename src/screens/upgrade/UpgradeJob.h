#pragma once

// The running build, unlock or upgrade of one placed object or vehicle. It stands for that one level: once the level is
// reached the job is over, even if the next upgrade has begun.

#include "engine/scene/Handle.h"

namespace mg {

class PlacedObjectDisplay;
class RestockerObject;

class UpgradeJob {
public:
    UpgradeJob() = default;
    explicit UpgradeJob(PlacedObjectDisplay& object);
    explicit UpgradeJob(RestockerObject& vehicle);

    bool IsRunning() const;
    int TargetLevel() const { return m_Level + 1; }
    // 0 once it is over.
    int GemCost() const;
    // Does nothing once it is over.
    void Finish() const;

private:
    Handle<PlacedObjectDisplay> m_Object;
    Handle<RestockerObject> m_Vehicle;
    int m_Level = 0;
};

}  // namespace mg
