/*
 * Turns the amounts and level lists of a content table into numbers. Lists are read and checked as
 * doubles by ReadLevelList, and only then cut down to whole numbers or coins, so the int and money
 * readers accept the same notations.
 */
#include "core/content/LevelList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/content/GameContent.h"

namespace mg {
namespace {

// Levels run from 0 to kTopLevel, both included.
constexpr int kEntryCount = kTopLevel + 1;
constexpr double kNotationStep = 1000;
constexpr double kLargestAmount = 1e90;
constexpr int kGrowthDigits = 3;

// The number parser stops at the first character it cannot use, and the rest names the notation:
// "1.5M" gives 1.5 and "M", two steps of 1000, so 1500000. The text stays in a local because the
// suffix points into it.
double ParseAmount(const Json& json) {
    const auto text = json.As<std::string>();
    double mantissa = 0;
    const auto [suffix, error] = std::from_chars(text.data(), text.data() + text.size(), mantissa);
    const auto notation = ParseEnum<ENumberNotation>(*suffix ? suffix : "None");
    if (error != std::errc{} || !notation) json.Fail("expected an amount such as 250 or \"1.5M\"");
    // "1.005K" multiplies out to just under 1005, which a later floor would turn into 1004.
    // Rounding also makes the text "1.5" a 2, while the plain number 1.5 keeps its fraction.
    return std::round(mantissa * std::pow(kNotationStep, Ordinal(*notation)));
}

double ReadAmount(const Json& json) {
    const double amount = json.IsString() ? ParseAmount(json) : json.As<double>();
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(amount >= 0 && amount < kLargestAmount)) json.Fail("the amount is negative or too large");
    return amount;
}

std::vector<double> ReadAmounts(const Json& list) {
    std::vector<double> amounts;
    for (const Json& entry : list.Items()) amounts.push_back(ReadAmount(entry));
    return amounts;
}

// Divides in double precision, so that "14B" does not come out as 13.999999 B.
BigNumberValue ToMoney(double amount) {
    // 1500000 is divided twice, giving 1.5 at notation 2. The fraction is dropped before the
    // division, so it is whole coins that get scaled.
    int notation = 0;
    for (amount = std::floor(amount); amount >= kNotationStep; amount /= kNotationStep) ++notation;
    return {static_cast<ENumberNotation>(notation), static_cast<float>(amount)};
}

// 12345 has five digits, so the unit is 100 and the result 12300. Below 1000 the unit stays 1,
// which rounds to a whole number.
double RoundToLeadingDigits(double amount) {
    const double unit = std::pow(10, std::max(0.0, std::floor(std::log10(amount)) + 1 - kGrowthDigits));
    return std::round(amount / unit) * unit;
}

std::vector<double> ReadCurve(const Json& curve) {
    curve.AllowOnly({"first", "start", "step", "end", "max"});
    if (curve.Has("step") && curve.Has("end")) curve.Fail("a curve has a step or an end, not both");

    std::vector<double> entries = curve.Has("first") ? ReadAmounts(curve["first"]) : std::vector<double>{};
    const int count = kEntryCount - static_cast<int>(entries.size());
    const double start = ReadAmount(curve["start"]);
    const double step = curve.Get("step", 0.0);
    const double max = curve.Has("max") ? ReadAmount(curve["max"]) : kLargestAmount;
    const double growth = curve.Has("end") ? ReadAmount(curve["end"]) / start : 1;
    // A start of 0 makes the ratio infinite or NaN, and an end of 0 makes it 0; none of these can
    // be grown.
    if (!(growth > 0 && std::isfinite(growth))) curve.Fail("a growing curve must start and end above 0");

    for (int i = 0; i < count; ++i) {
        // The exponent runs from 0 to 1, so the curve meets both ends: three entries from 10 to
        // 2000 are 10, 141 and 2000. The max avoids dividing by 0 when only one entry is left.
        const double entry = curve.Has("end")
                                 ? RoundToLeadingDigits(start * std::pow(growth, i / std::max(1.0, count - 1.0)))
                                 : start + step * i;
        if (entry < 0) curve.Fail("the curve falls below 0");
        entries.push_back(std::min(entry, max));
    }
    return entries;
}

}  // namespace

BigNumberValue ReadMoney(const Json& json) { return ToMoney(ReadAmount(json)); }

std::string MoneyText(BigNumberValue money) {
    return fmt::format("{}{}", money.value, money.notation == ENumberNotation::None ? "" : EnumName(money.notation));
}

std::vector<double> ReadLevelList(const Json& record, std::string_view key) {
    if (!record.Has(key)) return {};
    const Json list = record[key];
    if (list.IsList()) return ReadAmounts(list);
    if (list.IsObject()) return ReadCurve(list);
    return std::vector<double>(kEntryCount, ReadAmount(list));
}

std::vector<int> ReadIntLevelList(const Json& record, std::string_view key) {
    std::vector<int> entries;
    for (const double entry : ReadLevelList(record, key)) {
        if (entry > std::numeric_limits<int>::max()) record[key].Fail("an entry is too large");
        entries.push_back(FloorToInt(entry));
    }
    return entries;
}

std::vector<BigNumberValue> ReadMoneyLevelList(const Json& record, std::string_view key) {
    std::vector<BigNumberValue> entries;
    for (const double entry : ReadLevelList(record, key)) entries.push_back(ToMoney(entry));
    return entries;
}

}  // namespace mg
