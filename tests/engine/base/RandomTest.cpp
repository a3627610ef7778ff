#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "engine/base/Random.h"

namespace mg {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();

// What Range(0, span) makes of bits with this high half.
int WholeNumberOf(std::uint64_t high, int span) {
    return static_cast<int>(high * static_cast<std::uint64_t>(span) >> 32);
}

// For each bound: it says yes to exactly the high halves that Range turns into at most `most`, on both sides of the
// edge between them and at the ends of the bits; and drawn from the same state it comes out as drawing the whole
// number and comparing it, leaving the generator where that leaves it.
template <int kSpan>
void CheckChances(std::initializer_list<int> bounds) {
    for (const int most : bounds) {
        const Generator::AtMost<kSpan> chance(most);
        // Near where the whole number passes `most`, found roughly in doubles.
        const double edge = std::ldexp(most + 1.0, 32) / kSpan;
        const auto near = static_cast<std::int64_t>(std::clamp(edge, 0.0, std::ldexp(1.0, 32)));
        for (std::int64_t high = std::max<std::int64_t>(near - 40, 0);
             high <= std::min(near + 40, (std::int64_t{1} << 32) - 1); ++high) {
            const auto bits = static_cast<std::uint64_t>(high);
            ASSERT_EQ(chance.Includes(bits), WholeNumberOf(bits, kSpan) <= most)
                << kSpan << ", at most " << most << ", high half " << high;
        }
        for (const std::uint64_t bits : {std::uint64_t{0}, (std::uint64_t{1} << 32) - 1}) {
            EXPECT_EQ(chance.Includes(bits), WholeNumberOf(bits, kSpan) <= most)
                << kSpan << ", at most " << most << ", high half " << bits;
        }

        const auto seed = static_cast<std::uint64_t>(kSpan) * 31 + static_cast<std::uint64_t>(most);
        Generator byNumber(seed), byBound(seed);
        for (int draw = 0; draw < 5'000; ++draw) {
            ASSERT_EQ(byBound.Draw(chance), byNumber.Range(0, kSpan) <= most)
                << kSpan << ", at most " << most << ", draw " << draw;
        }
        EXPECT_EQ(byBound.Range(0, 1 << 30), byNumber.Range(0, 1 << 30)) << kSpan << ", at most " << most;
    }
}

// At the ends of the span, beyond them, and where the edge falls between two high halves.
TEST(Random, AChanceComesUpAsTheWholeNumberAtMostItsBound) {
    CheckChances<10000>({-kMost - 1, -1, 0, 1, 14, 9998, 9999, 10000, kMost});
    CheckChances<1>({-1, 0, 1});
    CheckChances<2>({0, 1});
    CheckChances<3>({0, 1});
    CheckChances<7>({5});
    CheckChances<65'537>({0, 65'535});
    CheckChances<1'000'003>({17, 999'999});
    CheckChances<(1 << 30)>({(1 << 29) - 1});
    CheckChances<kMost>({1, kMost - 2});
}

}  // namespace
}  // namespace mg
