#pragma once

#include <string>

namespace mg {

// Carries out what an operator has left for the player, such as "SkipTutorial" or "AddFame_250".
// A command that is unknown, incomplete or out of range does nothing.
void RunSupportCommand(const std::string& command);

}  // namespace mg
