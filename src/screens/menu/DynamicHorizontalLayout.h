#pragma once

// The bottom bar: one button for each page, of which the focused one is wider than the rest.

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace mg {

class BtmUI_Grp;
class CanvasGroup;

class DynamicHorizontalLayout final : public Component {
public:
    explicit DynamicHorizontalLayout(std::function<void(int)> onPress) : m_OnPress(std::move(onPress)) {}

    // On the first button, a `specialIndex` of 1 marks a new offer and any other a new monster.
    void SetHighlightBottomButton(int index, bool isHighlight, int specialIndex);
    void SetLockedBottomButton(int index, bool isLocked);
    // 1 is in its place, 0 is gone below the screen's edge.
    void SetPresence(float presence);

    // The focused page.
    int m_CurrentIndex = 0;

private:
    void Build() override;
    void Start() override;
    void Update() override;

    std::function<void(int)> m_OnPress;
    std::vector<BtmUI_Grp*> m_ButtonList;
    CanvasGroup* m_CanvasGroup = nullptr;
    Node* m_NewShopOfferGrp = nullptr;
    Node* m_NewShopMonsterGrp = nullptr;
    int m_PreviousIndex = -1;
    bool m_IsEnabled = false;
    float m_WidthChange = 0.5f;
    float m_WidthShrinkMultiplier = 1.2f;
};

}  // namespace mg
