#pragma once

namespace mg {

// Tells the journal of spends and rewards what applies each kind of effect.
void AddPaidEffects();

}  // namespace mg
