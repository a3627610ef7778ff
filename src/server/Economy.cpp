/*
 * Builds the economy from JSON content files and stops at the first value it cannot use. Each
 * reader asks for fields by path, and the checks on presence, type and range happen in that same
 * step, so a value that reaches the Economy has passed them. Failures surface as a
 * std::runtime_error that names the file and, once it has parsed, the field. The limit on the pace
 * of play is the one value that is calculated rather than copied or summed, from three files
 * together.
 */
#include "server/Economy.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>

namespace mg::server {
namespace {

// A content file whose fields are reached by path, such as "/daily/gems".
class ContentFile {
public:
    // The parser is told not to throw and to skip comments. A file that cannot be opened reads as
    // empty input, which is discarded just as bad JSON is, hence the shared message.
    explicit ContentFile(std::filesystem::path path)
        : m_Path(std::move(path)), m_Json(nlohmann::json::parse(std::ifstream(m_Path), nullptr, false, true)) {
        if (m_Json.is_discarded()) throw std::runtime_error(m_Path.string() + ": missing, or not JSON");
    }

    double Real(const std::string& field, double min) const {
        const nlohmann::json& value = At(field);
        if (!value.is_number() || value < min) Fail(field, fmt::format("must be a number above {}", min));
        return value.get<double>();
    }

    // The type is checked before the range, so text is never compared with a number and 5.0 is
    // refused as not whole. The upper limit has to be checked before get<int>, which would narrow
    // a larger value without a word.
    int Number(const std::string& field, int min = 0) const {
        const nlohmann::json& value = At(field);
        if (!value.is_number_integer() || value < min || value > std::numeric_limits<int>::max()) {
            Fail(field, fmt::format("must be a whole number, {} or more", min));
        }
        return value.get<int>();
    }

    UtcTime Time(const std::string& field) const {
        const auto time = At(field).is_string() ? ParseIsoText(At(field).get<std::string>()) : std::nullopt;
        if (!time) Fail(field, "must be a time such as 2026-01-15T10:00:00Z");
        return *time;
    }

    // The paths of a list's items.
    std::vector<std::string> Items(const std::string& field) const {
        // Gives paths and not values, so that a later failure can name the exact item: a list of
        // two at "/quests" gives "/quests/0" and "/quests/1". An empty list is accepted and gives
        // no paths.
        if (!At(field).is_array()) Fail(field, "must be a list");
        std::vector<std::string> items;
        for (std::size_t i = 0; i < At(field).size(); ++i) items.push_back(fmt::format("{}/{}", field, i));
        return items;
    }

private:
    const nlohmann::json& At(const std::string& field) const {
        const nlohmann::json::json_pointer pointer(field);
        // Asked first, because at() would throw the JSON library's own exception, which names
        // neither the file nor the field in the form used here.
        if (!m_Json.contains(pointer)) Fail(field, "is missing");
        return m_Json.at(pointer);
    }

    [[noreturn]] void Fail(const std::string& field, std::string_view reason) const {
        throw std::runtime_error(fmt::format("{}: {} {}", m_Path.string(), field, reason));
    }

    // Must stay declared before m_Json: members are initialized in this order, and m_Json is
    // parsed from the stored path.
    std::filesystem::path m_Path;
    nlohmann::json m_Json;
};

void ReadOffers(const ContentFile& file, Economy& economy) {
    // The two kinds of offer differ in the field that holds the goods and in its least value: an
    // amount of coins starts at 1, while 0 is a valid type of pack.
    const auto read = [&](const std::string& offer, const char* goods, int leastGoods) {
        return Offer{file.Number(offer + "/shopItem"), file.Number(offer + "/gemCost", 1),
                     file.Number(offer + goods, leastGoods)};
    };
    for (const auto& offer : file.Items("/coinOffers")) economy.coinOffers.push_back(read(offer, "/coins", 1));
    for (const auto& offer : file.Items("/packOffers")) economy.packOffers.push_back(read(offer, "/packType", 0));
}

void ReadRewards(const ContentFile& file, Economy& economy) {
    economy.dailyGems = file.Number("/daily/gems");
    economy.dailyGemsWithAd = file.Number("/daily/gemsWithAd");
    economy.ratingGems = file.Number("/rating/gems");
    economy.giftGems = file.Number("/gemGift/gems");
    economy.giftsPerDay = file.Number("/gemGift/timesPerDay");
    economy.earlySupporterGems = file.Number("/earlySupporter/gems");
    economy.earlySupporterBefore = file.Time("/earlySupporter/firstLoginBefore");
    economy.magicItemKinds = file.Number("/magicItems/kinds", 1);
    economy.boostSeconds = file.Number("/magicItems/boostSeconds", 1);
    economy.maxPointsPerCall = file.Number("/season/maxPointsPerCall", 1);
    int lastPlace = 0;
    for (const auto& place : file.Items("/season/places")) {
        // Each place must lie beyond the one before, which keeps the list sorted with the best
        // place first. After 1 and 3 the next may be 4 or more; a second 3 is refused.
        lastPlace = file.Number(place + "/upToPlace", lastPlace + 1);
        economy.seasonPlaces.push_back({lastPlace, file.Number(place + "/gems")});
    }
}

void ReadQuests(const ContentFile& file, Economy& economy) {
    for (const auto& quest : file.Items("/quests")) {
        for (const auto& level : file.Items(quest + "/gemRewardAmount")) {
            // The set keeps distinct amounts, while the total counts every level. Levels of 5, 5
            // and 10 gems leave {5, 10} in the set and add 20 to the total.
            economy.questRewards.insert(file.Number(level));
            economy.questGemTotal += file.Number(level);
        }
    }
}

// Points come mostly from sales, as the game counts them: one for every 100 of the goods' weight, and 100 for a card.
// The busiest shop has a customer every so many seconds, and none of them carries more than the largest purchase.
// Counting every customer with the largest purchase of the heaviest goods and a card besides, and that ten times
// over, leaves room for the rest: pack openings, research, quests and the bursts of customers that boosts bring.
constexpr double kWeightPerPoint = 100;
constexpr double kPointsPerCard = 100;
constexpr double kPaceMargin = 10;

// With a heaviest item of 500, a largest purchase of 4 and 2 seconds for each customer, a customer
// is worth 4 * 500 / 100 + 100 = 120 points, and the limit is 10 * 120 / 2 = 600 points a second.
// Empty lists leave the card's points alone to count.
void ReadPace(const std::filesystem::path& contentFolder, Economy& economy) {
    const ContentFile items(contentFolder / "items.json"), customers(contentFolder / "customers.json"),
        settings(contentFolder / "settings" / "customers.json");
    int heaviest = 0, largestPurchase = 0;
    for (const auto& item : items.Items("/items")) heaviest = std::max(heaviest, items.Number(item + "/itemWeight"));
    for (const auto& customer : customers.Items("/customers")) {
        largestPurchase = std::max(largestPurchase, customers.Number(customer + "/maxItemCountRange/1"));
    }
    // The least value of 0.01 also keeps the division below away from zero.
    const double secondsPerCustomer = settings.Real("/m_MinimumTimePerCustomer", 0.01);
    const double pointsPerCustomer = largestPurchase * heaviest / kWeightPerPoint + kPointsPerCard;
    economy.maxPointsPerSecond = kPaceMargin * pointsPerCustomer / secondsPerCustomer;
}

}  // namespace

Economy LoadEconomy(const std::filesystem::path& contentFolder) {
    Economy economy;
    ReadOffers(ContentFile(contentFolder / "offers.json"), economy);
    ReadRewards(ContentFile(contentFolder / "rewards.json"), economy);
    ReadQuests(ContentFile(contentFolder / "quests.json"), economy);
    ReadPace(contentFolder, economy);
    return economy;
}

}  // namespace mg::server
