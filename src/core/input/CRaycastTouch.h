#pragma once

// Turns a press on the control bound to it into the two touch records, and picks tagged objects while the press lasts.

#include "engine/scene/Node.h"

namespace mg {

// A component of a pickable object.
class RaycastHitReceiver {
public:
    virtual void RaycastHit() = 0;

protected:
    ~RaycastHitReceiver() = default;
};

class CRaycastTouch : public Component {
public:
    // Bound to a control's press.
    void TouchScreenButton();

private:
    void Update() override;
    void Release();
    void Pick(Vec2 point);

    bool m_MouseDown = false;
    bool m_FirstRayCast = false;
    Vec2 m_MouseStartPos{0};
};

}  // namespace mg
