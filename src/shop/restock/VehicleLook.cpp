/*
 * Builds the nodes of a vehicle slot and animates its trips as a small state machine.
 * SetStateIndex restarts the progress at 0, shows the first pose and switches frame steps on only
 * for the two moving states. Update then advances the progress, PoseNow turns it into a pose
 * through the functions of VehicleBays, and ShowPose spreads that pose over the mover, the body
 * and the turning parts. Leaving ends by itself in Away, but ComingBack holds its last pose until
 * the owner sets another state.
 */
#include "shop/restock/VehicleLook.h"

#include "engine/anim/Animation.h"
#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "shop/boosts/MagicItemManager.h"
#include "shop/objects/BounceClip.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {

namespace {

// In plain seconds: the way out is not sped up by the restock boost, unlike the way back.
constexpr float kLeaveSeconds = 6;
// A little less than the five seconds that a delivery allows for it.
constexpr float kReturnSeconds = 4.9f;
// Whole turns, so that the rotors end a trip at the angle at which they stand when parked.
constexpr float kRotorDegreesPerTrip = 12 * 360;
constexpr float kShadowRoundness = 0.5f;
constexpr float kEffectScale = 0.7f;
// Turns a model's front to the shop's camera.
constexpr float kCameraYaw = -48;

// Stretches a flat model over a patch of ground.
Node& AddMarking(Node& parent, const char* modelName, Vec2 size) {
    const Model& model = *Models::Get(modelName);
    Node& marking = model.Instantiate(parent, "Marking");
    // Scaled by the model's own footprint: a marking 2 wide for a patch of 3 gets 1.5. The model
    // therefore needs some extent along both x and z.
    marking.SetLocalScale({size.x / model.bounds.Size().x, 1, size.y / model.bounds.Size().z});
    return marking;
}

}  // namespace

VehicleLook::VehicleLook(ERestockerType type, const VehicleBay& bay)
    : m_Type(type), m_Bay(bay), m_Model(Models::Get("vehicles/" + EnumName(type))) {}

void VehicleLook::Build() {
    BuildBay();
    BuildVehicle();
    // Last, because showing the parked pose needs the mover, the body and the unlocked mesh.
    SetStateIndex(EVehicleState::Parked);
}

void VehicleLook::BuildBay() {
    AddMarking(GetNode(), Flies() ? "vehicles/Helipad" : "vehicles/Bay", m_Bay.size);
    // A tenth larger than the bay, so that it shows as a rim around the marking.
    m_Highlight = &AddMarking(GetNode(), "vehicles/Highlight", m_Bay.size * 1.1f);
    m_Highlight->SetName("Highlight");
    m_Highlight->SetActive(false);

    m_LockedIcon = &Models::Get("vehicles/Padlock")->Instantiate(GetNode(), "Padlock");
    m_LockedIcon->SetLocalPosition({0, GetHeight(), 0});
    m_LockedIcon->SetLocalRotation(Euler(0, kCameraYaw, 0));
}

void VehicleLook::BuildVehicle() {
    const Vec3 size = m_Model->bounds.Size();
    m_Mover = &GetNode().AddChild("Mover");
    m_Mover->Add<BlobShadow>(Vec2(Flies() ? size.x / 2 : size.x, size.z), kShadowRoundness);
    m_Body = &m_Mover->AddChild("Body");
    // Plays on the body, so the mover and its shadow stay put during a bounce.
    m_BounceAnim = &m_Body->Add<Animation>(BounceClip());
    m_UnlockedMeshDisplay = &m_Model->Instantiate(*m_Body, "Unlocked");
    m_NotUnlockedMeshDisplay = &Models::Get(m_Model->name + "Locked")->Instantiate(*m_Body, "Locked");
}

Vec3 VehicleLook::GetSize() const { return m_Model->bounds.Size(); }
float VehicleLook::GetHeight() const { return m_Model->bounds.max.y + 0.1f; }

void VehicleLook::SetUnlocked(bool isUnlocked) {
    m_UnlockedMeshDisplay->SetActive(isUnlocked);
    m_NotUnlockedMeshDisplay->SetActive(!isUnlocked);
}

void VehicleLook::SetLoaded(bool isLoaded) {
    // Looks at direct children only; a model without a part named Cargo simply shows no
    // difference.
    for (const auto& part : m_UnlockedMeshDisplay->Children()) {
        if (part->Name() == "Cargo") part->SetActive(isLoaded);
    }
}

void VehicleLook::Bounce() { m_BounceAnim->Replay(); }
void VehicleLook::PlayAppearEffect() const { PlaceObjectManager::ShowLevelUpVFX(GetNode(), 0, kEffectScale); }

void VehicleLook::SetStateIndex(EVehicleState state) {
    m_StateIndex = state;
    m_Progress = 0;
    // Away has the same default pose as Parked, so hiding the mover is what makes the bay look
    // empty.
    m_Mover->SetActive(state != EVehicleState::Away);
    ShowPose(PoseNow());
    SetEnabled(state == EVehicleState::Leaving || state == EVehicleState::ComingBack);
}

void VehicleLook::Update() {
    const bool isLeaving = m_StateIndex == EVehicleState::Leaving;
    // The way back keeps pace with the delivery's clock, so that the vehicle is parked when that runs out.
    const float step = isLeaving ? Time::Delta() / kLeaveSeconds
                                 : MagicItemManager::GetBoostedDelta(EMagicItem::MIRestock) / kReturnSeconds;
    // The clamp makes the last step land on exactly 1, which the comparison below depends on.
    m_Progress = Clamp01(m_Progress + step);
    ShowPose(PoseNow());
    if (isLeaving && m_Progress == 1) SetStateIndex(EVehicleState::Away);
}

VehiclePose VehicleLook::PoseNow() const {
    switch (m_StateIndex) {
        case EVehicleState::Leaving: return Flies() ? FlyingOut(m_Progress) : DrivingOut(m_Bay, m_Progress);
        case EVehicleState::ComingBack: return Flies() ? FlyingBack(m_Progress) : DrivingBack(m_Bay, m_Progress);
        default: return {};
    }
}

// The mover takes the ground position, the heading and the scale, and the body takes height and
// pitch, so the shadow stays on the ground under a flying vehicle.
void VehicleLook::ShowPose(const VehiclePose& pose) {
    constexpr float kSmallestScale = 0.01f;
    m_Mover->SetLocalPosition({pose.position.x, 0, pose.position.z});
    m_Mover->SetLocalRotation(Euler(0, pose.yaw, 0));
    // The floor keeps the scale off zero, by which the height is divided next.
    m_Mover->SetLocalScale(std::max(pose.scale, kSmallestScale));
    // The body inherits the mover's scale, so the height is divided by it: at scale 0.5 a height
    // of 4.5 is set as 9 and still appears as 4.5.
    m_Body->SetLocalPosition({0, pose.position.y / m_Mover->LocalScale().y, 0});
    m_Body->SetLocalRotation(Euler(pose.pitch, 0, 0));
    TurnParts(pose);
}

void VehicleLook::TurnParts(const VehiclePose& pose) {
    const float rotorAngle = m_Progress * kRotorDegreesPerTrip;
    for (const auto& part : m_UnlockedMeshDisplay->Children()) {
        if (part->Name() == "Wheel") {
            // A wheel's centre is one radius above the ground, so its height serves as the radius.
            // Rolling 1 unit on a radius of 0.5 turns it by 2 radians, about 115 degrees.
            const float radius = part->LocalPosition().y;
            part->SetLocalRotation(Euler(glm::degrees(pose.rolled / radius), 0, 0));
        } else if (part->Name() == "Rotor") {
            part->SetLocalRotation(Euler(0, rotorAngle, 0));
        } else if (part->Name() == "TailRotor") {
            part->SetLocalRotation(Euler(rotorAngle, 0, 0));
        }
    }
}

}  // namespace mg
