#pragma once

// The pop-up that unlocks a delivery vehicle, or raises it by one level.

#include "screens/upgrade/UpgradeConfirmScreen.h"
#include "shop/ports/VehicleUpgradePrompt.h"

namespace mg {

class RestockerObject;

class RestockerUpgradeScreen final : public UpgradeConfirmScreen, public VehicleUpgradePrompt {
public:
    void OpenRestockerUpgradeScreen(int arrayIndex) override;

private:
    void Build() override { BuildOffer(BuildSubject(2).body); }
    void OnOpenScreen() override;
    EDenyActionIndex FindDenyReason() override;
    void StartUpgrade() override;

    Handle<RestockerObject> m_CurrentRestockerObject;
};

}  // namespace mg
