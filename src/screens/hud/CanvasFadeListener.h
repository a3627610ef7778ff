#pragma once

// Fades its node's part of the interface away while something else needs the screen. A request takes effect a frame
// later, so one that is undone at once has no effect.

#include "engine/scene/Component.h"

namespace mg {

class Animation;
class CanvasGroup;
struct CEventPlayer_SetCanvasGroupVisibility;

class CanvasFadeListener final : public Component {
public:
    void SetVisibility(bool isVisible);

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnSetCanvasGroupVisibility(const CEventPlayer_SetCanvasGroupVisibility& evt);

    CanvasGroup* m_CanvasGroup = nullptr;
    Animation* m_Anim = nullptr;
    // What is asked for, and what is applied.
    bool m_IsVisible = true, m_LastVisible = true;
    bool m_IsNextFrame = false;
};

}  // namespace mg
