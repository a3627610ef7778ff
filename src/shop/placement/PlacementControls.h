#pragma once

// The tick and the cross that float over a new object until the player has built it or given it up.

#include "engine/scene/Component.h"

namespace mg {

namespace kit {
class PushButton;
}

class PlacementControls final : public Component {
    void Build() override;
    void Update() override;
    // After the camera and the preview have moved.
    UpdateOrder Order() const override { return UpdateOrder::Late; }

    Node* m_Buttons = nullptr;
    Node* m_CancelButton = nullptr;
    kit::PushButton* m_ConfirmButton = nullptr;
};

}  // namespace mg
