#pragma once

// Everything that the built-in player can do, each as a run of gestures that starts on the bare shop floor. An errand
// may leave screens open; one that does not have its effect throws a Setback.

#include "core/content/ShopEnums.h"
#include "drive/player/Hands.h"

namespace mg {
class PlacedObjectDisplay;
class RestockerObject;
}  // namespace mg

namespace mg::drive {

// Closes whatever is open, takes what it offers and opens a room if one is due. Throws a DriveError if that fails.
void ReturnToFloor(Hands& hands);
bool IsOnFloor();

// ErrandsShop.cpp
void Build(Hands& hands, EPlacedObjectIndex kind);
void Upgrade(Hands& hands, const PlacedObjectDisplay& object);
void Research(Hands& hands, EItemType item);
void SwitchOnRefill(Hands& hands);

// ErrandsFleet.cpp. A vehicle must be at home to be upgraded or to take a new order.
bool CanCallHome(const RestockerObject& vehicle);
void Upgrade(Hands& hands, const RestockerObject& vehicle);
void OrderFullLoad(Hands& hands, const RestockerObject& vehicle, EItemType item);
void SwitchDeliveries(Hands& hands, const RestockerObject& vehicle, bool isOn);

// ErrandsRewards.cpp. Each does nothing when there is nothing to get.
void OpenPacks(Hands& hands);
void ClaimQuests(Hands& hands);
void ClaimDailyReward(Hands& hands);
void ClaimBoosts(Hands& hands);
void AttractCustomers(Hands& hands);

}  // namespace mg::drive
