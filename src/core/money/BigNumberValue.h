#pragma once

// An amount of coins: a 32-bit float mantissa times a power of 1000. In normal form the mantissa is from 1 to below
// 1000 above `None`, and a whole number at `None`. Operations change the value that they are called on.

#include <algorithm>
#include <limits>

#include "engine/base/Enum.h"
#include "engine/base/Random.h"

namespace mg {

// The member's name is the suffix shown in money texts.
MG_ENUM(ENumberNotation, None, K, M, B, T, Qa, Qb, Qc, Qd, Qe, Qf, Qg, Qh, Qi, Qj, Qk, Ql, Qm, Qn, Qo, Qp, Qq, Qr, Qs,
        Qt, Qu, Qv, Qw, Qx, Qy, Qz);

struct BigNumberValue {
    ENumberNotation notation = ENumberNotation::None;
    float value = 0;

    static BigNumberValue FromFloat(float amount);

    void Copy(BigNumberValue other) { *this = other; }
    void SetToZero() { *this = {}; }

    void AddValue(BigNumberValue other);
    // Gives 0 when `other` has a higher notation; at the same notation the result can be negative.
    void ReduceValue(BigNumberValue other);
    void MultiplyValue(float factor);
    void MultiplyValue(BigNumberValue other);
    // A divisor of 0 changes nothing.
    void DivideValue(float divisor);
    // Becomes the plain quotient at `None`, not rounded; 0 for a divisor of 0.
    void DivideValue(BigNumberValue other);
    // The same, and returns the quotient.
    float DivideValuePercentage(BigNumberValue other);
    void RandomRange(BigNumberValue low, BigNumberValue high);

    // Rounded down.
    int ToInt() const;

    // Comparisons rely on the normal form.
    bool IsMoreThanOrEqual(BigNumberValue other) const;
    bool IsMoreThan(BigNumberValue other) const;
    bool IsLessThanOrEqualZero() const { return notation == ENumberNotation::None && value <= 0; }
    bool IsEqualZero() const { return notation == ENumberNotation::None && value == 0; }

    bool operator==(const BigNumberValue&) const = default;
};

// The operations are defined here, since time away runs them millions of times. The amounts stay in registers: what
// is handed out of line goes as plain numbers, never as the whole of an amount in memory.
namespace money {

constexpr float kStep = 1000;
// Floats from this size on have no fraction, so adding it to a smaller one rounds that, halves to even.
constexpr float kWhole = 1 << 23;

float RoundAnyPlain(float value);
int ToIntFromAnyNotation(ENumberNotation notation, float value);

inline void StepUp(BigNumberValue& amount) {
    amount.value /= kStep;
    amount.notation = static_cast<ENumberNotation>(Ordinal(amount.notation) + 1);
}

inline void StepDown(BigNumberValue& amount) {
    amount.value *= kStep;
    amount.notation = static_cast<ENumberNotation>(Ordinal(amount.notation) - 1);
}

inline void Align(BigNumberValue& a, BigNumberValue& b) {
    while (a.notation < b.notation) StepUp(a);
    while (b.notation < a.notation) StepUp(b);
}

inline void CarryUp(BigNumberValue& amount) {
    while (amount.value >= kStep && amount.notation < ENumberNotation::Qz) StepUp(amount);
    // A finite mantissa can still be saved, compared and spent.
    amount.value = std::min(amount.value, std::numeric_limits<float>::max());
}

// How a plain amount is rounded.
inline float RoundPlain(float value) {
    return value >= 0 && value < kWhole ? value + kWhole - kWhole : RoundAnyPlain(value);
}

// The same for a value known to be from 0 to below kWhole, without asking.
inline float RoundSmallPlain(float value) { return value + kWhole - kWhole; }

inline void RoundIfPlain(BigNumberValue& amount) {
    if (amount.notation == ENumberNotation::None) amount.value = RoundPlain(amount.value);
}

inline void CarryDown(BigNumberValue& amount) {
    while (amount.value < 1 && amount.notation > ENumberNotation::None) StepDown(amount);
    RoundIfPlain(amount);
}

// Whether an amount is in normal form.
inline bool IsNormal(BigNumberValue amount) {
    const float value = amount.value;
    if (amount.notation != ENumberNotation::None) return value >= 1 && value < kStep;
    return value >= 0 && value < kStep && RoundSmallPlain(value) == value;
}

// MultiplyValue for an amount in normal form and a factor from 1 to below a thousand. The product stays below a
// million, so it takes one step up at most and never a step down, and a plain one is rounded without asking.
inline BigNumberValue ScaledNormal(BigNumberValue amount, float factor) {
    amount.value *= factor;
    if (amount.value >= kStep && amount.notation < ENumberNotation::Qz) {
        StepUp(amount);
    } else if (amount.notation == ENumberNotation::None) {
        amount.value = RoundSmallPlain(amount.value);
    }
    return amount;
}

inline bool IsPlainFactor(float factor) { return factor >= 1 && factor < kStep; }

}  // namespace money

inline BigNumberValue BigNumberValue::FromFloat(float amount) {
    BigNumberValue result{.value = amount};
    money::CarryUp(result);
    money::RoundIfPlain(result);
    return result;
}

inline void BigNumberValue::AddValue(BigNumberValue other) {
    money::Align(*this, other);
    value += other.value;
    money::CarryUp(*this);
    money::RoundIfPlain(*this);
}

inline void BigNumberValue::ReduceValue(BigNumberValue other) {
    if (other.notation > notation) return SetToZero();
    money::Align(*this, other);
    value -= other.value;
    money::CarryDown(*this);
}

inline void BigNumberValue::MultiplyValue(float factor) {
    value *= factor;
    money::CarryUp(*this);
    money::CarryDown(*this);
}

inline void BigNumberValue::MultiplyValue(BigNumberValue other) {
    notation = static_cast<ENumberNotation>(Ordinal(notation) + Ordinal(other.notation));
    while (notation > ENumberNotation::Qz) money::StepDown(*this);
    MultiplyValue(other.value);
}

inline void BigNumberValue::DivideValue(float divisor) {
    if (divisor == 0) return;
    value /= divisor;
    money::CarryDown(*this);
}

inline void BigNumberValue::DivideValue(BigNumberValue other) {
    money::Align(*this, other);
    *this = {.value = other.value == 0 ? 0 : value / other.value};
}

inline float BigNumberValue::DivideValuePercentage(BigNumberValue other) {
    DivideValue(other);
    return value;
}

inline void BigNumberValue::RandomRange(BigNumberValue low, BigNumberValue high) {
    money::Align(low, high);
    *this = {low.notation, Random::Range(low.value, high.value)};
    money::CarryDown(*this);
}

inline int BigNumberValue::ToInt() const {
    // Below the largest int, dropping the fraction of a plain amount is rounding it down.
    constexpr float kBeyondInt = 2147483648.f;
    if (notation == ENumberNotation::None && value >= 0 && value < kBeyondInt) return static_cast<int>(value);
    return money::ToIntFromAnyNotation(notation, value);
}

inline bool BigNumberValue::IsMoreThanOrEqual(BigNumberValue other) const {
    return notation == other.notation ? value >= other.value : notation > other.notation;
}

inline bool BigNumberValue::IsMoreThan(BigNumberValue other) const {
    return notation == other.notation ? value > other.value : notation > other.notation;
}

}  // namespace mg
