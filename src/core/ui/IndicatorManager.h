#pragma once

// The pool of hint arrows that show the player where to tap.

#include <vector>

#include "core/events/CSingleton.h"

namespace mg {

// A bobbing arrow that points down at the middle of its parent.
class ArrowIndicatorUI : public Component {
public:
    void SetPosY(float posYOffset);
    void SetScale(float scale);

private:
    void Build() override;

    Node* m_ArrowTransformGrp = nullptr;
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
