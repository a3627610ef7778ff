/*
 * Checks in one go that the listed port roles have a player, by asking each Port for it and
 * dropping the answer. A role without a player then shows up when the check runs, not when some
 * feature first needs it. The check has to come after the areas have made their Bind calls.
 */
#include "app/Ports.h"

#include "cards/ports/StarStream.h"
#include "core/Port.h"
#include "core/content/ports/CardArtSource.h"
#include "core/content/ports/LiveVehicles.h"
#include "core/content/ports/PlacedObjects.h"
#include "core/ports/AwayNotices.h"
#include "core/ports/BackendSession.h"
#include "core/ports/CameraZoom.h"
#include "core/ports/CloudSave.h"
#include "core/ports/FloorTaps.h"
#include "core/ports/PlayAnalytics.h"
#include "core/ports/TimeAwayReceiver.h"
#include "shop/customers/ports/SoldCardFace.h"
#include "shop/offline/ports/CurrencyBurst.h"
#include "shop/offline/ports/ResearchNews.h"
#include "shop/offline/ports/ShelfAutoRefill.h"
#include "shop/ports/BuildCatalogue.h"
#include "shop/ports/CardDisplayCase.h"
#include "shop/ports/ConstructionList.h"
#include "shop/ports/DisplayCaseCards.h"
#include "shop/ports/InstantFinish.h"
#include "shop/ports/ItemUpgradePrompt.h"
#include "shop/ports/ObjectActionBar.h"
#include "shop/ports/ObjectInfo.h"
#include "shop/ports/OfferList.h"
#include "shop/ports/PackCounter.h"
#include "shop/ports/ResearchList.h"
#include "shop/ports/RestockOrders.h"
#include "shop/ports/ShelfRefill.h"
#include "shop/ports/ShelfUpgradePrompt.h"
#include "shop/ports/VehicleActionBar.h"
#include "shop/ports/VehicleProgress.h"
#include "shop/ports/VehicleUpgradePrompt.h"

namespace mg {
namespace {

// Asking an unbound port for its player throws, and names the port.
template <class... Roles>
void Require() {
    (Port<Roles>::Get(), ...);
}

}  // namespace

void RequireAllPortsBound() {
    // The fold asks from left to right and stops at the first throw: with CameraZoom and
    // StarStream both unbound, the error names CameraZoom. One object may play several roles, as
    // PlacementRoles does for BuildTimeAway, FloorTaps and PlacedObjects, but each role has its
    // own Port and so needs its own entry here.
    Require<AwayNotices, BackendSession, BoostTimeAway, BuildCatalogue, BuildTimeAway, CameraZoom, CardArtSource,
            CardDisplayCase, CloudSave, ConstructionList, CurrencyBurst, CustomerTimeAway, DisplayCaseCards, FloorTaps,
            InstantFinish, ItemUpgradePrompt, LiveVehicles, ObjectActionBar, ObjectInfo, OfferList, PackCounter,
            PlacedObjects, PlayAnalytics, ReportTimeAway, ResearchList, ResearchNews, ResearchTimeAway, RestockOrders,
            ShelfAutoRefill, ShelfRefill, ShelfUpgradePrompt, SoldCardFace, StarStream, VehicleActionBar,
            VehicleProgress, VehicleTimeAway, VehicleUpgradePrompt>();
}

}  // namespace mg
