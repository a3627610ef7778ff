#pragma once

// The sign in front of the shop, which carries the player's name.

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace mg {

class UIText;

class NameBoard final : public Component {
    void Build() override;
    void Update() override;

    UIText* m_Text = nullptr;
    std::optional<std::string> m_ShownName;
};

}  // namespace mg
