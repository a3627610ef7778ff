#pragma once

// The pop-up that confirms a placed object's upgrade.

namespace mg {

class ShelfUpgradePrompt {
public:
    virtual void OpenShelfUpgradeScreen(int shelfArrayIndex) = 0;

protected:
    ~ShelfUpgradePrompt() = default;
};

}  // namespace mg
