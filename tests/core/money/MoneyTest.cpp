/*
 * Checks amounts of money and the texts made from them with tables of inputs and expected results.
 * An amount is a number with a notation, and each notation is worth a thousand of the one before.
 * Operations change their left side in place, so the loops work on copies.
 */
#include <gtest/gtest.h>

#include "core/player/GameInstance.h"

namespace mg {

// Declared in the namespace of the amount, where the test library finds it by its argument type
// when it prints a failure.
void PrintTo(const BigNumberValue& amount, std::ostream* out) {
    *out << amount.value << ' ' << EnumName(amount.notation);
}

namespace {

using enum ENumberNotation;
using Money = BigNumberValue;
using Operation = void (Money::*)(Money);

TEST(Money, ArithmeticKeepsTheNormalForm) {
    // Multiplying and dividing also exist for plain factors. The type Operation picks the
    // overloads that take an amount.
    const Operation add = &Money::AddValue, reduce = &Money::ReduceValue, multiply = &Money::MultiplyValue,
                    divide = &Money::DivideValue;
    // Sums without a notation round halves to the even number: 2.5 gives 2 and 3.5 gives 4. 1K
    // less 2K is -1000, but taking 1K from a plain 5 stops at 0. 500K times 10K is 5000M and
    // carries on to 5B. Dividing by a zero amount gives 0.
    const struct {
        Money left;
        Operation operation;
        Money right, expected;
    } cases[] = {
        {{None, 999}, add, {None, 1}, {K, 1}},      {{K, 999.5f}, add, {K, 0.5f}, {M, 1}},
        {{None, 500}, add, {K, 2}, {K, 2.5f}},      {{None, 2}, add, {None, 0.5f}, {None, 2}},
        {{None, 3}, add, {None, 0.5f}, {None, 4}},  {{K, 1}, reduce, {None, 1}, {None, 999}},
        {{K, 1}, reduce, {K, 2}, {None, -1000}},    {{None, 5}, reduce, {K, 1}, {None, 0}},
        {{K, 1.5f}, multiply, {None, 10}, {K, 15}}, {{K, 500}, multiply, {K, 10}, {B, 5}},
        {{M, 5}, multiply, {None, 0}, {None, 0}},   {{None, 500}, divide, {K, 2}, {None, 0.25f}},
        {{K, 5}, divide, {None, 100}, {None, 50}},  {{K, 5}, divide, {None, 0}, {None, 0}},
    };
    for (auto [value, operation, right, expected] : cases) {
        (value.*operation)(right);
        EXPECT_EQ(value, expected);
    }
}

TEST(Money, PlainFactorsCarryDownAndRound) {
    Money value{K, 1.5f};
    EXPECT_EQ(value.ToInt(), 1500);
    value.MultiplyValue(0.5f);
    // A plain factor of zero leaves the value alone, unlike a zero amount. 1.5K halved is 0.75K,
    // which is written as 750.
    value.DivideValue(0.f);
    EXPECT_EQ(value, (Money{None, 750}));
    // 0.75 has no smaller notation to move to and is rounded to 1.
    value.DivideValue(1000.f);
    EXPECT_EQ(value, (Money{None, 1}));
}

TEST(Money, HugeAmountsStopAtTheLastNotation) {
    Money infinite = Money::FromFloat(INFINITY), squared{Qy, 900};
    squared.MultiplyValue(squared);
    for (const Money value : {infinite, squared}) {
        EXPECT_EQ(value.notation, Qz);
        EXPECT_TRUE(std::isfinite(value.value));
    }
}

TEST(Money, ComparesByNotationFirst) {
    // 1K beats 999 although its number is smaller.
    EXPECT_TRUE((Money{K, 1}).IsMoreThan({None, 999}));
    EXPECT_FALSE((Money{K, 1}).IsMoreThan({K, 1}));
    EXPECT_TRUE((Money{K, 1}).IsMoreThanOrEqual({K, 1}));
    EXPECT_FALSE((Money{K, 999}).IsMoreThanOrEqual({M, 1}));
}

TEST(MoneyText, ShortAndLongForms) {
    // With decimals the text is cut off, so 1.99K reads 1.9K; without them it is rounded, halves
    // upwards. Rounding doesn't move on to the next notation: 999.6K becomes 1000K. The long form
    // writes thousands out only when decimals are on.
    const std::tuple<Money, bool, std::string, std::string> cases[] = {
        {{None, 12}, true, "12", "12"},    {{K, 1.99f}, true, "1.9K", "1,990"},
        {{K, 1.99f}, false, "2K", "2K"},   {{K, 2.5f}, false, "3K", "3K"},
        {{K, 5}, true, "5K", "5,000"},     {{K, 999.6f}, false, "1000K", "1000K"},
        {{M, 2.5f}, true, "2.5M", "2.5M"}, {{Qa, 7.04f}, true, "7.0Qa", "7.0Qa"},
    };
    for (const auto& [amount, hasDecimal, shortText, longText] : cases) {
        EXPECT_EQ(GameInstance::GetBigNumberValueString(amount, hasDecimal), shortText);
        EXPECT_EQ(GameInstance::GetBigNumberValueStringLongNumber(amount, hasDecimal, "!", "$"), "$" + longText + "!");
    }
}

TEST(DurationText, ShowsTheLeadingUnits) {
    // Seconds disappear from an hour on: 11,107 is 3h 5min 7s and loses the 7. A zero at the end
    // can be dropped, but one in the middle stays, as in 1d 0h 5min. Negative times count as zero.
    const std::tuple<float, std::string, std::string> cases[] = {
        {-3, "0s", ""},
        {45.9f, "45s", "45s"},
        {300, "5min 0s", "5min"},
        {307, "5min 7s", "5min 7s"},
        {10'800, "3h", "3h"},
        {11'107, "3h 5min", "3h 5min"},
        {86'400, "1d", "1d"},
        {86'700, "1d 0h 5min", "1d 0h 5min"},
        {97'200, "1d 3h", "1d 3h"},
    };
    for (const auto& [seconds, plain, withoutZeros] : cases) {
        EXPECT_EQ(GameInstance::GetTimeString(seconds), plain);
        EXPECT_EQ(GameInstance::GetTimeString(seconds, true, true, true, false, true), withoutZeros);
    }
    // With these flags the seconds stay beyond an hour, and so do the zero minutes before them.
    EXPECT_EQ(GameInstance::GetTimeString(3607, true, true, true, true, false), "1h 0min 7s");
}

}  // namespace
}  // namespace mg
