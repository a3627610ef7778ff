#pragma once

#include "engine/scene/Node.h"

namespace mg {

// The handler of a button that only hides something.
class UIButtonFunction : public Component {
public:
    void HideObject() { m_HideObject->SetActive(false); }

    Node* m_HideObject = nullptr;
};

}  // namespace mg
