#pragma once

// An amount of coins: a 32-bit float mantissa times a power of 1000. In normal form the mantissa is from 1 to below
// 1000 above `None`, and a whole number at `None`. Operations change the value that they are called on.

#include "engine/base/Enum.h"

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

}  // namespace mg
