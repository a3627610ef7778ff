#pragma once

// Makes its node's rectangle pressable.

#include <functional>

#include "engine/ui/UIRect.h"

namespace mg {

class UIButton final : public Component {
public:
    using Action = std::function<void()>;

    // Between a press and its release, while the pointer is on it.
    bool IsHeld() const { return m_IsHeld; }

    // A release runs OnUp, then OnClick if the pointer is still on the button. OnExit runs when it slides off.
    Action m_OnDown, m_OnUp, m_OnExit, m_OnClick;
    // For the button's look: runs whenever IsHeld changes.
    std::function<void(bool held)> m_OnHeldChanged;
    // Off: it does nothing, but still covers what lies under it.
    bool m_Interactable = true;

private:
    friend class UIPointer;

    void Build() override {
        UIRect& rect = UIRect::Of(GetNode());
        if (!rect.m_Button) rect.m_Button = this;
    }
    void SetHeld(bool held) {
        if (std::exchange(m_IsHeld, held) != held && m_OnHeldChanged) m_OnHeldChanged(held);
    }

    bool m_IsHeld = false;
};

}  // namespace mg
