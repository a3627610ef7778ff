#pragma once

// How a lower layer reaches a higher one. The lower layer declares a role, an abstract class in its ports/ folder, and
// calls `Port<Role>::Get()`. A class of the higher layer plays the role, and src/app binds it.

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/scene/Handle.h"

namespace mg {

std::string TypeName(const std::type_info& type);

template <class Role>
class Port {
public:
    // A component is unbound again when it is destroyed; anything else must outlive the calls.
    template <std::derived_from<Role> Player>
    static void Bind(Player& player) {
        s_Player = &player;
        s_Alive = nullptr;
        if constexpr (std::derived_from<Player, SceneObject>) s_Alive = player.Lifeline();
    }

    static bool IsBound() { return s_Player && (!s_Alive || *s_Alive); }

    static Role& Get() {
        if (!IsBound()) throw std::logic_error("The port " + TypeName(typeid(Role)) + " is not bound");
        return *s_Player;
    }

private:
    static inline Role* s_Player = nullptr;
    static inline std::shared_ptr<const bool> s_Alive;
};

}  // namespace mg
