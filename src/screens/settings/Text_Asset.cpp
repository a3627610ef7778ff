/*
 * Loads three word lists and joins random picks from them into a shop name, with an optional
 * leading word, number and capital.
 */
#include "screens/settings/Text_Asset.h"

#include <cctype>

#include "engine/base/Random.h"
#include "engine/storage/Json.h"
#include "engine/storage/Paths.h"

namespace mg {
namespace {

using Words = std::vector<std::string>;

constexpr int kExtraPartPercent = 15;
constexpr int kCapitalPercent = 30;

// The upper bound is excluded, so 15 succeeds for 0 to 14, which is 15 cases in 100.
bool Chance(int percent) { return Random::Range(0, 100) < percent; }

std::string AnyOf(const Words& words) {
    return words.empty() ? "" : words[Random::Range(0, static_cast<int>(words.size()))];
}

}  // namespace

const Text_Asset& Text_Asset::Get() {
    static const Text_Asset asset = [] {
        const Json lists = Json::Load(Paths::Content() / "names.json");
        // Only the first list must have words, as each name takes one from it; AnyOf turns an
        // empty list into an empty string.
        if (lists["m_RandomName1"].Items().empty()) lists["m_RandomName1"].Fail("needs at least one word");
        return Text_Asset{lists["m_RandomName1"].As<Words>(), lists["m_RandomName2"].As<Words>(),
                          lists["m_RandomName3"].As<Words>()};
    }();
    return asset;
}

std::string Text_Asset::GetRandomName() const {
    const auto laterWord = [this] { return AnyOf(Chance(50) ? m_RandomName2 : m_RandomName3); };
    // Three names in four have one word after the first.
    const int laterWords = Clamp(Random::Range(-4, 4), 1, 3);
    const bool hasSuffix = Chance(kExtraPartPercent);

    std::string name = Chance(kExtraPartPercent) ? laterWord() : "";
    name += AnyOf(m_RandomName1);
    for (int i = 0; i < laterWords; ++i) name += laterWord();
    if (hasSuffix) name += std::to_string(Random::Range(0, 10'000));
    // The cast to unsigned char is needed because toupper is undefined for negative values.
    if (Chance(kCapitalPercent)) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace mg
