#pragma once

// Where the vehicles stand, between the pavement and the road, and the ways by which they leave and come back.

#include "core/content/ShopEnums.h"
#include "engine/base/Math.h"

namespace mg {

inline constexpr int kVehicleBayCount = 10;

struct VehicleBay {
    // The middle, on the ground.
    Vec3 center{0};
    // Along x and z.
    Vec2 size{0};
};

VehicleBay GetVehicleBay(int slot, ERestockerType type);

// A moment of a trip, relative to the middle of the bay.
struct VehiclePose {
    Vec3 position{0};
    // Parked, the nose points at the road.
    float yaw = 180;
    float pitch = 0;
    // How far the wheels have rolled; it falls while reversing.
    float rolled = 0;
    // Falls to 0 at the far end, so that the vehicle does not pop out of a wide view.
    float scale = 1;
};

// `progress` runs from 0 to 1. A vehicle drives out along the road; it returns from the other side and reverses in.
VehiclePose DrivingOut(const VehicleBay& bay, float progress);
VehiclePose DrivingBack(const VehicleBay& bay, float progress);
VehiclePose FlyingOut(float progress);
VehiclePose FlyingBack(float progress);

}  // namespace mg
