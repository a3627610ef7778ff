/*
 * Takes the amounts that the inline shortcuts of RoundPlain and ToInt pass on, such as negative
 * ones and those above `None`.
 */
#include "core/money/BigNumberValue.h"

#include "engine/base/Math.h"

namespace mg::money {

float RoundAnyPlain(float value) { return static_cast<float>(RoundToInt(value)); }

int ToIntFromAnyNotation(ENumberNotation notation, float value) {
    BigNumberValue plain{notation, value};
    while (plain.notation > ENumberNotation::None) StepDown(plain);
    return FloorToInt(plain.value);
}

}  // namespace mg::money
