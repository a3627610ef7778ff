#pragma once

// What the built-in player has its vehicles bring: the newest goods, until the warehouse holds a day's sales of them.

#include <optional>

#include "shop/offline/OfflineReport.h"

namespace mg {
class RestockerObject;
}

namespace mg::drive {

double ToCoins(BigNumberValue amount);

class Supply {
public:
    // None until something has been researched.
    static std::optional<EItemType> GoodsFor(const RestockerObject& vehicle);
    static bool IsCarried(EItemType item);
    static bool NeedsNewOrder(const RestockerObject& vehicle);

    void LearnDemand(const OfflineReport& report);
    bool ShouldRun(const RestockerObject& vehicle) const;
    // The coins to keep in hand, since deliveries are paid from the balance that the player leaves behind.
    double CostOfDeliveries(double seconds) const;

private:
    // The best that any item has done, since one that is new or sold out says nothing about the demand for it.
    double m_SoldPerSecond = 0;
};

}  // namespace mg::drive
