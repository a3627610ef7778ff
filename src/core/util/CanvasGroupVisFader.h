#pragma once

// Fades a part of the interface out while the shop camera is zoomed far out.

#include "engine/ui/Canvas.h"

namespace mg {

class CanvasGroupVisFader : public Component {
public:
    CanvasGroup* m_CanvasGroup = nullptr;
    // Alpha a second.
    float m_FadeSpeed = 1;

private:
    void Start() override;
    void Update() override;

    float m_CurrentAlpha = 1;
    bool m_IsShowing = false;
};

}  // namespace mg
