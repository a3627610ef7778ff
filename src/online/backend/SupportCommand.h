#pragma once

#include <string>

namespace mg {

// Lets the pack-opening screen tell packs that an operator has granted from any other request.
inline constexpr int kCardPackGuardCode = 0x4D475061;

// Carries out what an operator has left for the player, such as "SkipTutorial" or "AddFame_250".
// A command that is unknown, incomplete or out of range does nothing.
void RunSupportCommand(const std::string& command);

}  // namespace mg
