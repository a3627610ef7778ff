/*
 * Passes requests to open, close or update a screen on to the port that plays that role, so
 * callers depend on ShopGameMode and not on the screens. Most functions are a single call on
 * Port<...>::Get(). The others choose between a shelf and a restocker, or, for the forced instant
 * finish, first find the upgrade that ends soonest and then go through the ordinary opening
 * function.
 */
#include "core/content/InventoryBase.h"
#include "shop/ShopGameMode.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/ports/BuildCatalogue.h"
#include "shop/ports/CardDisplayCase.h"
#include "shop/ports/ConstructionList.h"
#include "shop/ports/InstantFinish.h"
#include "shop/ports/ItemUpgradePrompt.h"
#include "shop/ports/ObjectInfo.h"
#include "shop/ports/OfferList.h"
#include "shop/ports/ResearchList.h"
#include "shop/ports/RestockOrders.h"
#include "shop/ports/ShelfRefill.h"
#include "shop/ports/ShelfUpgradePrompt.h"
#include "shop/ports/VehicleUpgradePrompt.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {
namespace {

// How far above the list's lower edge an offer comes to stand.
constexpr float kOfferOffsetY = 300;

}  // namespace

void ShopGameMode::OpenShelfRefillScreen(int shelfArrayIndex) {
    Port<ShelfRefill>::Get().OpenShelfScreen(shelfArrayIndex);
}

void ShopGameMode::OnShelfUpgradeComplete(int shelfArrayIndex, int level) {
    Port<ShelfRefill>::Get().OnShelfUpgradeComplete(shelfArrayIndex, level);
}

void ShopGameMode::OnRefreshNeighbourNode() { Port<ShelfRefill>::Get().ResetNextObjectListSequence(); }

void ShopGameMode::OpenRestockScreen(int arrayIndex) { Port<RestockOrders>::Get().OpenRestockScreen(arrayIndex); }

void ShopGameMode::OnRestockerUpgradeComplete(int arrayIndex, int level) {
    Port<RestockOrders>::Get().OnRestockerUpgradeComplete(arrayIndex, level);
}

// Works whether or not the list is already showing. It is opened first, so that the scroll acts on
// an open list.
void ShopGameMode::OpenShopScreenAndHighlightItem(EShopItem shopItem, bool instantSnapToPos) {
    OfferList& offers = Port<OfferList>::Get();
    offers.OpenIfClosed();
    offers.ScrollToOffer(shopItem, instantSnapToPos, kOfferOffsetY);
}

// Unlike the function above, this neither opens the list nor scrolls it.
void ShopGameMode::HighlightShopItem(EShopItem shopItem) { Port<OfferList>::Get().HighlightShopItem(shopItem); }

void ShopGameMode::OpenBuildObjectScreen(EPlacedObjectIndex gotoObject) {
    Port<BuildCatalogue>::Get().OpenBuildObjectScreen(gotoObject);
}

void ShopGameMode::OpenUnlockItemScreen(EItemType gotoObject) {
    Port<ResearchList>::Get().OpenObjectScreen(gotoObject);
}

void ShopGameMode::CloseUnlockItemScreen() { Port<ResearchList>::Get().CloseIfOpen(); }

void ShopGameMode::OpenUpgradeItemScreen(EItemType itemType) {
    Port<ItemUpgradePrompt>::Get().OpenUpgradeScreen(itemType);
}

void ShopGameMode::OpenShelfUpgradeScreen(int shelfArrayIndex) {
    Port<ShelfUpgradePrompt>::Get().OpenShelfUpgradeScreen(shelfArrayIndex);
}

void ShopGameMode::OpenRestockerUpgradeScreen(int arrayIndex) {
    Port<VehicleUpgradePrompt>::Get().OpenRestockerUpgradeScreen(arrayIndex);
}

// arrayIndex counts shelves or restockers depending on the flags. isShelf wins if both are set,
// and with neither set nothing opens.
void ShopGameMode::OpenShelfRestockerInfoScreen(int arrayIndex, bool isShelf, bool isRestocker) {
    if (isShelf) {
        Port<ObjectInfo>::Get().OpenShelfUpgradeScreen(arrayIndex);
    } else if (isRestocker) {
        Port<ObjectInfo>::Get().OpenRestockerInfoScreen(arrayIndex);
    }
}

// Reads arrayIndex and the two flags as OpenShelfRestockerInfoScreen does. notEnoughBuilder and
// useMagicItem go to the screen unchanged.
void ShopGameMode::OpenInstantGemUpgradeScreen(int arrayIndex, bool isShelf, bool isRestocker, bool notEnoughBuilder,
                                               bool useMagicItem) {
    if (isShelf) {
        Port<InstantFinish>::Get().OpenShelfUpgradeScreen(arrayIndex, notEnoughBuilder, useMagicItem);
    } else if (isRestocker) {
        Port<InstantFinish>::Get().OpenRestockerInfoScreen(arrayIndex, notEnoughBuilder, useMagicItem);
    }
}

void ShopGameMode::OpenInstantGemUpgradeScreenForced() {
    // Each search gives an index into its own list, or nothing when it finds no candidate.
    const std::optional<int> shelf = InventoryBase::FindPlacedObjectWithLowestUpgradeTimeLeft();
    const std::optional<int> vehicle = InventoryBase::FindRestockertWithLowestUpgradeTimeLeft();
    // With no upgrade found on either side there is nothing to finish, and no screen opens.
    if (!shelf && !vehicle) return;
    // The short circuits keep an empty optional from being read: times are compared only when both
    // exist. A shelf with 120 seconds left against a vehicle with 90 gives false, so the vehicle
    // is offered. On a tie the vehicle is offered too, because the comparison is strict.
    const bool isShelf =
        shelf && (!vehicle || PlaceObjectManager::GetPlacedObject(*shelf)->GetUpgradeTimeLeft() <
                                  RestockerObjectManager::GetRestocker(*vehicle)->GetUpgradeTimeLeft());
    // Only the chosen optional is read, and exactly one of the two flags is true. The last two
    // arguments report that builders are short and that no magic item is used.
    OpenInstantGemUpgradeScreen(isShelf ? *shelf : *vehicle, isShelf, !isShelf, true, false);
}

void ShopGameMode::OpenSellCardScreen() { Port<CardDisplayCase>::Get().OpenScreen(); }

bool ShopGameMode::IsSellCardScreenOpen() { return Port<CardDisplayCase>::Get().IsScreenOpen(); }

void ShopGameMode::OpenBuildProgressListScreen() { Port<ConstructionList>::Get().OpenList(); }

void ShopGameMode::CloseBuildProgressListScreen() { Port<ConstructionList>::Get().CloseList(); }

}  // namespace mg
