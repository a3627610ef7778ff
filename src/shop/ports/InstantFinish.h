#pragma once

// The pop-up that offers to finish a build or an upgrade at once.

namespace mg {

class InstantFinish {
public:
    virtual void OpenShelfUpgradeScreen(int shelfArrayIndex, bool notEnoughBuilder, bool useMagicItem) = 0;
    virtual void OpenRestockerInfoScreen(int arrayIndex, bool notEnoughBuilder, bool useMagicItem) = 0;

protected:
    ~InstantFinish() = default;
};

}  // namespace mg
