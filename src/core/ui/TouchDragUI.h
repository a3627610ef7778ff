#pragma once

// Shows a drag in the world: an icon where it began, one under the pointer, and a dashed line between them.

#include "engine/scene/Node.h"

namespace mg {

struct CEventPlayer_TouchReleased;
struct CEventPlayer_TouchScreen;
class UILine;

class TouchDragUI : public Component {
public:
    Node* m_StartDragIconGrp = nullptr;
    Node* m_CurrentDragIconImage = nullptr;
    Node* m_LineRendererIcon = nullptr;

private:
    void Awake() override { ShowIcons(false); }
    void OnEnable() override;
    void OnDisable() override;
    void CPlayer_OnTouchScreen(const CEventPlayer_TouchScreen& evt);
    void CPlayer_OnTouchReleased(const CEventPlayer_TouchReleased&) { ShowIcons(false); }
    void ShowIcons(bool isShown);
};

// Stretches the line on its own node between two objects.
class UpdateLineRendererPosition : public Component {
public:
    Node* m_StartPosObject = nullptr;
    Node* m_MouseFollowObject = nullptr;

private:
    void OnEnable() override;
    void Update() override;

    UILine* m_Line = nullptr;
};

}  // namespace mg
