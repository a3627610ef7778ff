#pragma once

// A strip of pages that follows the pointer and settles on a whole page.

#include "engine/scene/Node.h"

namespace mg {

// Glides its node to a target, which is the origin until one is set.
class LerpSlider : public Component {
public:
    void SetLerpPos(float x) { m_LerpPos = {x, m_StartPos.y, 0}; }
    void SetLerpPosY(float y) { m_LerpPos = {m_StartPos.x, y, 0}; }

    float m_LerpSpeed = 7;

private:
    void Awake() override { m_StartPos = GetNode().LocalPosition(); }
    void Update() override;

    Vec3 m_StartPos{0}, m_LerpPos{0};
};

class SliderManager : public Component {
public:
    // The strip, which carries a LerpSlider.
    Node* m_Slider = nullptr;
    bool m_ScrollYAxis = true;
    // A page's width and height.
    float m_ScrollButtonOffsetX = 1800, m_ScrollButtonOffsetY = 800;
    // The strip's lowest y.
    float m_InitPosY = -50;
    // The number of pages, and the current one.
    int m_MaxItemInABox = 12;
    int m_CurrentBtnSetIndex = 0;

private:
    void Awake() override { m_LerpSlider = m_Slider->Get<LerpSlider>(); }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void Update() override;
    void Drag();
    void SettleOnPage();

    LerpSlider* m_LerpSlider = nullptr;
    Vec3 m_SliderStartPos{0};
    Vec2 m_MouseStartPos{0};
    bool m_IsMouseDown = false;
    bool m_IsEnabled = false;
};

}  // namespace mg
