#pragma once

// Reads amounts and per-level lists from a content table. An amount is a number, or a text such as "1.5M". A list is
// one of these:
//
//     [0, 10, "2K"]                                the entries as they stand
//     5                                            the same at every level
//     {"start": 2, "step": 0.5, "max": 10}         a straight line; `step` and `max` are optional
//     {"first": [0], "start": 10, "end": "2K"}     steady growth to the top level, to three digits
//
// A curve begins after the entries of `first`. Whole numbers and coins drop their fractions.

#include <string>
#include <string_view>
#include <vector>

#include "core/money/BigNumberValue.h"
#include "engine/storage/Json.h"

namespace mg {

BigNumberValue ReadMoney(const Json& json);
// As ReadMoney takes it.
std::string MoneyText(BigNumberValue money);

// Each is empty when the record has no such member.
std::vector<double> ReadLevelList(const Json& record, std::string_view key);
std::vector<int> ReadIntLevelList(const Json& record, std::string_view key);
std::vector<BigNumberValue> ReadMoneyLevelList(const Json& record, std::string_view key);

}  // namespace mg
