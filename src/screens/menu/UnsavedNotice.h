#pragma once

// A small note over the shop for as long as the game cannot save: until the local save has been settled against the
// cloud copy, nothing is written, and the player should know that progress made meanwhile may be lost.

#include "engine/scene/Component.h"

namespace mg {

class UnsavedNotice : public Component {
private:
    void Build() override;
    void Update() override;

    Node* m_Note = nullptr;
};

}  // namespace mg
