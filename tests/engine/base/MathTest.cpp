#include <gtest/gtest.h>

#include "engine/base/Math.h"

namespace mg {
namespace {

// A sum beyond int's range stops at the end that it passes, and any other is the plain sum.
TEST(Math, ASaturatingSumStopsAtTheEndsOfTheRange) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    struct Case {
        int a, b, sum;
    };
    constexpr Case kCases[] = {
        {0, 0, 0},
        {2, 3, 5},
        {-7, 3, -4},
        {kMost - 1, 1, kMost},
        {kMost, 1, kMost},
        {kMost, 999, kMost},
        {kMost, kMost, kMost},
        {kMost, -1, kMost - 1},
        {kLeast + 1, -1, kLeast},
        {kLeast, -1, kLeast},
        {kLeast, kLeast, kLeast},
        {kLeast, 1, kLeast + 1},
        {kMost, kLeast, -1},
    };
    for (const Case& sum : kCases) {
        EXPECT_EQ(SaturatingSum(sum.a, sum.b), sum.sum) << sum.a << " + " << sum.b;
        EXPECT_EQ(SaturatingSum(sum.b, sum.a), sum.sum) << sum.b << " + " << sum.a;
    }
}

}  // namespace
}  // namespace mg
