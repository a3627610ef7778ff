#include "core/ui/ShopHold.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "core/player/GameInstance.h"

namespace mg {
namespace {

// Never freed, because screens may still be destroyed while the program ends.
std::vector<ShopHold*>& Taken() {
    static auto& taken = *new std::vector<ShopHold*>;
    return taken;
}

bool IsTaken(const ShopHold* hold) { return std::ranges::count(Taken(), hold) > 0; }

// The camera's override switch as the first hold found it.
bool s_LastEnableOverrideCameraCanDrag = false;

}  // namespace

ShopHold::~ShopHold() { std::erase(Taken(), this); }

void ShopHold::Take(std::function<void()> dismiss) {
    if (Taken().empty()) s_LastEnableOverrideCameraCanDrag = GameInstance::m_EnableOverrideCameraCanDrag;
    if (!IsTaken(this)) Taken().push_back(this);
    m_Dismiss = std::move(dismiss);
    KeepStill();
}

void ShopHold::Release() {
    if (std::erase(Taken(), this) == 0 || !Taken().empty()) return;
    GameInstance::m_CanDragMainMenuSlider = true;
    GameInstance::m_EnableOverrideCameraCanDrag = s_LastEnableOverrideCameraCanDrag;
}

void ShopHold::KeepStill() {
    GameInstance::m_CanDragMainMenuSlider = false;
    GameInstance::m_EnableOverrideCameraCanDrag = false;
}

void ShopHold::DismissAll() {
    // A copy, because closing one screen may close others.
    const std::vector<ShopHold*> holds = Taken();
    for (const ShopHold* hold : std::views::reverse(holds)) {
        if (IsTaken(hold) && hold->m_Dismiss) std::function(hold->m_Dismiss)();
    }
}

}  // namespace mg
