#pragma once

// The pop-up that tells what a placed shelf, a booster or a vehicle does at its level.

#include "screens/upgrade/SubjectScreen.h"
#include "shop/ports/ObjectInfo.h"

namespace mg {

class ShelfRestockerInfoScreen final : public SubjectScreen, public ObjectInfo {
public:
    void OpenShelfUpgradeScreen(int shelfArrayIndex) override;
    void OpenRestockerInfoScreen(int arrayIndex) override;

private:
    void Build() override { BuildSubject(2); }
};

}  // namespace mg
