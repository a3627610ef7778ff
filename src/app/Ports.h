#pragma once

namespace mg {

// Throws unless every role of every ports/ folder has its player. scripts/check-layers keeps the list complete.
void RequireAllPortsBound();

}  // namespace mg
