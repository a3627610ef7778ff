#pragma once

// The pop-up that describes a placed object or a vehicle.

namespace mg {

class ObjectInfo {
public:
    virtual void OpenShelfUpgradeScreen(int shelfArrayIndex) = 0;
    virtual void OpenRestockerInfoScreen(int arrayIndex) = 0;

protected:
    ~ObjectInfo() = default;
};

}  // namespace mg
