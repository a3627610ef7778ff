#include <gtest/gtest.h>

#include <climits>

#include "core/player/CPlayerData.h"

namespace mg {
namespace {

// The count of distinct cards is taken a block at a time, with the rest after the last whole block; a card at either
// end of a block, or in the rest, shows whether any is left out or counted twice.
TEST(CardLedger, CountsEveryCardHeldWhereverItStandsInTheList) {
    const struct {
        int length;
        int fill;
        std::vector<int> held;
    } cases[] = {
        {0, 0, {}},
        {1, 0, {0}},
        {15, 0, {0, 14}},
        {16, 0, {0, 15}},
        {17, 0, {16}},
        {17, -3, {0, 15, 16}},
        {33, 0, {15, 16, 31, 32}},
        {2000, 0, {0, 999, 1999}},
        {2100, INT_MIN, {1, 17, 2047, 2099}},
        {2100, 0, {}},
    };
    for (const auto& [length, fill, held] : cases) {
        std::vector<int> counts(length, fill);
        for (int index : held) counts[index] = index % 2 == 0 ? 1 : INT_MAX;
        CPlayerData::m_CardCollectedListDestiny = counts;
        EXPECT_EQ(CPlayerData::GetCardCollectedAmount(ECardExpansionType::Destiny, false), std::ssize(held))
            << length << " cards";
    }

    std::vector<int> all(2100, 2);
    CPlayerData::m_CardCollectedListDestiny = all;
    EXPECT_EQ(CPlayerData::GetCardCollectedAmount(ECardExpansionType::Destiny, false), 2100);
    CPlayerData::m_CardCollectedListDestiny.clear();
}

}  // namespace
}  // namespace mg
