#include "shop/restock/VehicleBays.h"

#include <array>
#include <numbers>

#include "engine/anim/Ease.h"

namespace mg {

namespace {

// The bikes stand by the first room. The gap after them is the way from the bus to its door.
constexpr std::array<float, kVehicleBayCount> kBayX{19.8f, 21.2f, 15.2f, 13.3f, 11.4f, 9.5f, 7.6f, 5.7f, 3.1f, -0.3f};
constexpr float kBayBackZ = -2.15f;
constexpr float kLaneZ = -10.25f;

constexpr float kTurnRadius = 2;
constexpr float kTurnLength = kTurnRadius * std::numbers::pi_v<float> / 2;
// A trip is shown this far along the road, and the vehicle dwindles over the last of it.
constexpr float kRoadLength = 25;
constexpr float kDwindleLength = 2.5f;
// The part of the return that is spent on the road, before reversing.
constexpr float kApproachShare = 0.55f;

constexpr float kFlightHeight = 4.5f;
constexpr float kClimbShare = 0.4f;
constexpr float kFlightPitch = 14;

Vec2 BaySize(ERestockerType type) {
    switch (type) {
        case ERestockerType::Bike: return {1.25f, 2.1f};
        case ERestockerType::Van: return {1.8f, 2.9f};
        case ERestockerType::Truck: return {1.8f, 3.5f};
        case ERestockerType::Helicopter: return {3, 3};
        default: return {1.8f, 4.2f};
    }
}

// How far `progress` has come between two of its values.
float Phase(float progress, float from, float to) { return Clamp01((progress - from) / (to - from)); }

float DistanceToTurn(const VehicleBay& bay) { return bay.center.z - kLaneZ - kTurnRadius; }

// Straight out of the bay, a quarter turn, then along the lane towards +x.
VehiclePose OnWayOut(const VehicleBay& bay, float distance) {
    const float straight = std::min(distance, DistanceToTurn(bay));
    const float turned = std::min(distance - straight, kTurnLength);
    const float onRoad = distance - straight - turned;
    const float angle = turned / kTurnRadius;
    return {.position = {kTurnRadius * (1 - std::cos(angle)) + onRoad, 0, -straight - kTurnRadius * std::sin(angle)},
            .yaw = 180 - glm::degrees(angle),
            .rolled = distance,
            .scale = Clamp01((kRoadLength - onRoad) / kDwindleLength)};
}

}  // namespace

VehicleBay GetVehicleBay(int slot, ERestockerType type) {
    const Vec2 size = BaySize(type);
    return {{kBayX.at(slot), 0, kBayBackZ - size.y / 2}, size};
}

VehiclePose DrivingOut(const VehicleBay& bay, float progress) {
    return OnWayOut(bay, Eased(Ease::InQuad, progress) * (DistanceToTurn(bay) + kTurnLength + kRoadLength));
}

VehiclePose DrivingBack(const VehicleBay& bay, float progress) {
    const float toLane = DistanceToTurn(bay) + kTurnLength;
    VehiclePose pose = OnWayOut(bay, toLane * (1 - Eased(Ease::InOutSine, Phase(progress, kApproachShare, 1))));
    const float toGo = kRoadLength * (1 - Eased(Ease::OutQuad, Phase(progress, 0, kApproachShare)));
    pose.position.x -= toGo;
    pose.rolled -= toGo;
    pose.scale = Clamp01((kRoadLength - toGo) / kDwindleLength);
    return pose;
}

VehiclePose FlyingOut(float progress) {
    const float cruise = Phase(progress, kClimbShare / 2, 1);
    const float flown = kRoadLength * Eased(Ease::InQuad, cruise);
    return {.position = {0, kFlightHeight * Eased(Ease::InOutSine, Phase(progress, 0, kClimbShare)), -flown},
            .pitch = kFlightPitch * Eased(Ease::OutCubic, cruise),
            .scale = Clamp01((kRoadLength - flown) / kDwindleLength)};
}

// The way out in reverse, but nose first, with a half turn over the pad.
VehiclePose FlyingBack(float progress) {
    VehiclePose pose = FlyingOut(1 - progress);
    pose.yaw *= Eased(Ease::InOutSine, Phase(progress, 0.5f, 0.9f));
    return pose;
}

}  // namespace mg
