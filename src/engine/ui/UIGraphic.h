#pragma once

// What a rectangle shows: an image, a text or a line. A node has at most one; a disabled one is not drawn.

#include "engine/ui/UIRect.h"

namespace mg {

class UIGraphic : public Component {
public:
    enum class Kind { Image, Text, Line, Particles };

    Kind GetKind() const { return m_Kind; }
    UIRect& GetRect() const { return *GetNode().GetRect(); }
    // The size that the content wants when it may be this wide.
    virtual Vec2 PreferredSize(float /*widthLimit*/) const { return Vec2(0); }

    Color m_Color = kWhite;
    // Whether it takes presses, for a button at or above it or only to keep them from what lies below.
    bool m_RaycastTarget = false;

protected:
    explicit UIGraphic(Kind kind) : m_Kind(kind) {}
    void Build() override {
        UIRect::Of(GetNode()).m_Graphic = this;
        GetRect().InvalidateContent();
    }

private:
    Kind m_Kind;
};

}  // namespace mg
