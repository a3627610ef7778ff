#include "core/money/BigNumberValue.h"

#include <algorithm>

#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace mg {
namespace {

constexpr float kStep = 1000;

void StepUp(BigNumberValue& amount) {
    amount.value /= kStep;
    amount.notation = static_cast<ENumberNotation>(Ordinal(amount.notation) + 1);
}

void StepDown(BigNumberValue& amount) {
    amount.value *= kStep;
    amount.notation = static_cast<ENumberNotation>(Ordinal(amount.notation) - 1);
}

void Align(BigNumberValue& a, BigNumberValue& b) {
    while (a.notation < b.notation) StepUp(a);
    while (b.notation < a.notation) StepUp(b);
}

void CarryUp(BigNumberValue& amount) {
    while (amount.value >= kStep && amount.notation < ENumberNotation::Qz) StepUp(amount);
    // A finite mantissa can still be saved, compared and spent.
    amount.value = std::min(amount.value, std::numeric_limits<float>::max());
}

void RoundIfPlain(BigNumberValue& amount) {
    if (amount.notation != ENumberNotation::None) return;
    // Floats of this size have no fraction, so adding it rounds, halves to even. Time away does this millions of times.
    constexpr float kWhole = 1 << 23;
    const float value = amount.value;
    amount.value = value >= 0 && value < kWhole ? value + kWhole - kWhole : static_cast<float>(RoundToInt(value));
}

void CarryDown(BigNumberValue& amount) {
    while (amount.value < 1 && amount.notation > ENumberNotation::None) StepDown(amount);
    RoundIfPlain(amount);
}

}  // namespace

BigNumberValue BigNumberValue::FromFloat(float amount) {
    BigNumberValue result{.value = amount};
    CarryUp(result);
    RoundIfPlain(result);
    return result;
}

void BigNumberValue::AddValue(BigNumberValue other) {
    Align(*this, other);
    value += other.value;
    CarryUp(*this);
    RoundIfPlain(*this);
}

void BigNumberValue::ReduceValue(BigNumberValue other) {
    if (other.notation > notation) return SetToZero();
    Align(*this, other);
    value -= other.value;
    CarryDown(*this);
}

void BigNumberValue::MultiplyValue(float factor) {
    value *= factor;
    CarryUp(*this);
    CarryDown(*this);
}

void BigNumberValue::MultiplyValue(BigNumberValue other) {
    notation = static_cast<ENumberNotation>(Ordinal(notation) + Ordinal(other.notation));
    while (notation > ENumberNotation::Qz) StepDown(*this);
    MultiplyValue(other.value);
}

void BigNumberValue::DivideValue(float divisor) {
    if (divisor == 0) return;
    value /= divisor;
    CarryDown(*this);
}

void BigNumberValue::DivideValue(BigNumberValue other) {
    Align(*this, other);
    *this = {.value = other.value == 0 ? 0 : value / other.value};
}

float BigNumberValue::DivideValuePercentage(BigNumberValue other) {
    DivideValue(other);
    return value;
}

void BigNumberValue::RandomRange(BigNumberValue low, BigNumberValue high) {
    Align(low, high);
    *this = {low.notation, Random::Range(low.value, high.value)};
    CarryDown(*this);
}

int BigNumberValue::ToInt() const {
    BigNumberValue plain = *this;
    while (plain.notation > ENumberNotation::None) StepDown(plain);
    return FloorToInt(plain.value);
}

bool BigNumberValue::IsMoreThanOrEqual(BigNumberValue other) const {
    return notation == other.notation ? value >= other.value : notation > other.notation;
}

bool BigNumberValue::IsMoreThan(BigNumberValue other) const {
    return notation == other.notation ? value > other.value : notation > other.notation;
}

}  // namespace mg
