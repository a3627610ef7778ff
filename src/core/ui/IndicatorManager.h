#pragma once

// The pool of hint arrows that show the player where to tap.

#include <vector>

#include "core/events/CSingleton.h"

namespace mg {

// A bobbing arrow that points at its parent. It keeps to the side of the parent where it is seen whole and hides no
// text, and looks again whenever the parent moves.
class ArrowIndicatorUI : public Component {
public:
    void SetPosY(float posYOffset);
    void SetScale(float scale);
    // Chooses the side afresh.
    void FindRoom();

private:
    void Build() override;
    void Update() override;

    Node* m_ArrowTransformGrp = nullptr;
    float m_PosYOffset = 0;
    float m_Scale = 1;
    // Where the parent was when the side was chosen; an empty rectangle asks for a new look.
    Rect m_PlacedFor;
};

class IndicatorManager : public CSingleton<IndicatorManager> {
public:
    static constexpr int kArrowCount = 4;

    // The arrow stays until its parent is hidden. Nothing happens when every arrow is in use.
    static void ShowArrowIndicator(Node& parent, float posYOffset, float scale);
    static void HideAllIndicator();

private:
    void Awake() override;
    void Update() override;
    void ReturnToPool(Handle<ArrowIndicatorUI>& arrow);

    std::vector<Handle<ArrowIndicatorUI>> m_ArrowIndicatorUIList;
};

}  // namespace mg
