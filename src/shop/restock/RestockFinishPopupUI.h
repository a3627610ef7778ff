#pragma once

// The pop-up over a vehicle that has just been unloaded. It runs through the goods of the vehicle's order, one a
// second.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace mg {

class Animation;
class RestockerObject;
class UIImage;
class UIText;

class RestockFinishPopupUI : public Component {
public:
    // The point over which it floats.
    void UpdatePosition(Vec3 position);
    // Starts it. With an empty order it stays the vehicle's, for its next delivery.
    void SetCaller(RestockerObject& vehicle);
    void ManualTick(float seconds);
    void ShowUI();
    void EndPopup();
    // Whether it has been taken from the pool.
    bool IsActive() const { return m_IsActive; }
    void SetIsActive() { m_IsActive = true; }

private:
    void Build() override;

    UIImage* m_Image = nullptr;
    UIText* m_AmountText = nullptr;
    Animation* m_Anim = nullptr;
    bool m_IsActive = false;
    bool m_IsShowing = false;
    int m_CurrentListIndex = 0;
    float m_Timer = 0;
    Handle<RestockerObject> m_Caller;
};

}  // namespace mg
