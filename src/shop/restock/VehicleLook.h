#pragma once

// What the player sees of a vehicle slot: its bay, the vehicle locked or unlocked, and its trips. Its node stands in
// the middle of the bay. It takes frame steps only while the vehicle moves.

#include "engine/scene/Node.h"
#include "shop/restock/VehicleBays.h"

namespace mg {

class Animation;
struct Model;

MG_ENUM(EVehicleState, Parked, Leaving, Away, ComingBack);

class VehicleLook : public Component {
public:
    VehicleLook(ERestockerType type, const VehicleBay& bay);

    // Leaving passes into Away by itself.
    void SetStateIndex(EVehicleState state);
    EVehicleState GetStateIndex() const { return m_StateIndex; }
    void SetUnlocked(bool isUnlocked);
    void SetLockedIconShown(bool isShown) { m_LockedIcon->SetActive(isShown); }
    void SetLoaded(bool isLoaded);
    void SetHighlighted(bool isHighlighted) { m_Highlight->SetActive(isHighlighted); }
    void Bounce();
    void PlayAppearEffect() const;
    Vec3 GetSize() const;
    // Where a label or the padlock floats over the parked vehicle.
    float GetHeight() const;

private:
    void Build() override;
    void Update() override;
    UpdateOrder Order() const override { return UpdateOrder::Animation; }
    void BuildBay();
    void BuildVehicle();
    VehiclePose PoseNow() const;
    void ShowPose(const VehiclePose& pose);
    void TurnParts(const VehiclePose& pose);
    bool Flies() const { return m_Type == ERestockerType::Helicopter; }

    ERestockerType m_Type;
    VehicleBay m_Bay;
    const Model* m_Model;
    EVehicleState m_StateIndex = EVehicleState::Parked;
    // Of the trip out or back, from 0 to 1.
    float m_Progress = 0;

    // Moves over the ground with the shadow; the body below it also rises and tilts.
    Node* m_Mover = nullptr;
    Node* m_Body = nullptr;
    Node* m_UnlockedMeshDisplay = nullptr;
    Node* m_NotUnlockedMeshDisplay = nullptr;
    Node* m_LockedIcon = nullptr;
    Node* m_Highlight = nullptr;
    Animation* m_BounceAnim = nullptr;
};

}  // namespace mg
