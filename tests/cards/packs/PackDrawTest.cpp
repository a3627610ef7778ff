/*
 * Draws a great many packs of a kind and compares how often each rarity, foil, border and destiny
 * card turns up with the chances written here. DrawMany fills a Tally, and ExpectShare holds each
 * count against its expected share. The seed is fixed per pack type, so a run gives the same
 * counts each time. The last test hands PackDraw small monster lists of its own to see what it
 * does when the choice runs out.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "cards/packs/PackDraw.h"
#include "core/content/InventoryBase.h"
#include "engine/base/Random.h"

namespace mg {
namespace {

using Pack = ECollectionPackType;
using testing::ElementsAre;

// Large enough for rare outcomes to be counted: a chance of .001 still gives about 100 hits.
constexpr int kPacks = 100'000;

ERarity RarityOf(EMonsterType monster) { return InventoryBase::GetMonsterData(monster)->Rarity; }

// Within four and a half standard deviations, which for a certainty means exactly.
void ExpectShare(int count, int total, double chance, const std::string& what) {
    // For 100,000 draws at 0.05 the count must lie within about 310 of 5,000; at .001 within about
    // 45 of 100. At 0 or 1 the deviation is zero, and 1e-6 is left for rounding.
    EXPECT_NEAR(count, total * chance, 4.5 * std::sqrt(total * chance * (1 - chance)) + 1e-6) << what;
}

struct Tally {
    // By place in the pack, then Common to Legendary.
    std::array<std::array<int, 4>, 4> rarities{};
    std::array<int, 4> foils{};
    // By ordinal of the border, from 0 for the base to 5 for full art, over all four places
    // together.
    std::array<int, 6> borders{};
    // `destiny` counts cards, `packsWithDuplicates` counts packs.
    int destiny = 0, packsWithDuplicates = 0;
};

Tally DrawMany(Pack type, bool isFoilPack, float foilBoost = 0) {
    std::map<EMonsterType, int> tiers;
    for (const auto monster : InventoryBase::GetShownMonsterList(InventoryBase::GetCardExpansionType(type))) {
        // SuperLegend has no column among the four and is counted with Common. EvenlyFromTheGhosts
        // folds its ordinals with % 4, and the two must agree for the Ghost pack to match.
        tiers[monster] = RarityOf(monster) == ERarity::SuperLegend ? 0 : Ordinal(RarityOf(monster));
    }
    Random::Seed(7 + Ordinal(type));
    const PackDraw draw(type);
    Tally tally;
    for (int i = 0; i < kPacks; ++i) {
        const auto cards = draw.Draw(isFoilPack, foilBoost);
        std::set<EMonsterType> monsters;
        for (int place = 0; place < PackDraw::kCardsPerPack; ++place) {
            const CardData& card = cards.at(place);
            // Both at() calls are checks as well: a pack of fewer than four cards, or a monster
            // outside the shown list, throws.
            ++tally.rarities[place][tiers.at(card.monsterType)];
            ++tally.borders[Ordinal(card.borderType)];
            tally.foils[place] += card.isFoil;
            tally.destiny += card.isDestiny;
            monsters.insert(card.monsterType);
        }
        // The set drops repeats, so it is smaller than the pack when a monster came twice.
        tally.packsWithDuplicates += monsters.size() < cards.size();
    }
    return tally;
}

// `steps` are the chances of full art down to first edition, each rolled afresh.
void ExpectBorders(const Tally& tally, std::array<double, 5> steps) {
    // The chance that every earlier step missed. With steps .01 and .03, full art has .01 and the
    // next border .99 * .03 = .0297; after all five steps of an ordinary pack about .65 is left
    // for the base.
    double left = 1;
    for (int step = 0; step < 5; ++step) {
        ExpectShare(tally.borders[5 - step], 4 * kPacks, left * steps[step], fmt::format("border {}", 5 - step));
        left *= 1 - steps[step];
    }
    ExpectShare(tally.borders[0], 4 * kPacks, left, "base border");
}

// The chances of Common to Legendary at each place.
using Chances = std::array<double, 4>;
using Places = std::array<Chances, 4>;
// Every row adds up to 1. A row with a single 1 is a guaranteed rarity, which ExpectShare then
// checks exactly.
constexpr Chances kCommon{1, 0, 0, 0}, kRare{0, 1, 0, 0}, kEpic{0, 0, 1, 0}, kLegendary{0, 0, 0, 1};
constexpr Chances kBasicRoll{.9, .08, .019, .001}, kRareRoll{.45, .51, .029, .011};
constexpr Places kBasicPack{kCommon, kBasicRoll, kBasicRoll, kBasicRoll};
constexpr Places kRarePack{kRare, kRare, kRareRoll, kRareRoll};
constexpr Places kEpicPack{kEpic, kEpic, kRare, Chances{.25, .28, .439, .031}};
constexpr Places kLegendaryPack{kLegendary, kLegendary, kEpic, Chances{.25, .18, .219, .351}};

// Ghost packs take no notice of rarity, so each is as likely as it is frequent.
Places EvenlyFromTheGhosts() {
    const auto& ghosts = InventoryBase::GetShownMonsterList(ECardExpansionType::Ghost);
    Chances chances{};
    // Each ghost adds an equal part to its rarity's column. Though a pack holds no monster twice,
    // no place is favoured, so the four places share the same chances.
    for (const auto ghost : ghosts) chances[Ordinal(RarityOf(ghost)) % 4] += 1.0 / ghosts.size();
    return {chances, chances, chances, chances};
}

struct Kind {
    Pack type;
    // Empty for the Ghost pack, whose table is worked out from the monster list when the test
    // runs.
    std::optional<Places> places;
    double destiny;
};

class PackOdds : public testing::TestWithParam<Kind> {};

TEST_P(PackOdds, MatchTheTables) {
    const Kind& kind = GetParam();
    const Tally tally = DrawMany(kind.type, false);
    const Places places = kind.places.value_or(EvenlyFromTheGhosts());
    for (int place = 0; place < 4; ++place) {
        for (int tier = 0; tier < 4; ++tier) {
            ExpectShare(tally.rarities[place][tier], kPacks, places[place][tier],
                        fmt::format("card {} rarity {}", place, tier));
        }
        ExpectShare(tally.foils[place], kPacks, 0.05, "foil");
    }
    ExpectBorders(tally, {.01, .03, .06, .1, .2});
    // Destiny is 0 or 1 for most kinds and so must match exactly; the Ghost pack's 0.5 gets the
    // usual margin.
    ExpectShare(tally.destiny, 4 * kPacks, kind.destiny, "destiny");
    EXPECT_EQ(tally.packsWithDuplicates, 0);
}

// The last argument names each case by its pack type, so a failure reads as the pack and not as an
// index.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, PackOdds,
    testing::Values(Kind{Pack::BasicCardPack, kBasicPack, 0}, Kind{Pack::RareCardPack, kRarePack, 0},
                    Kind{Pack::EpicCardPack, kEpicPack, 0}, Kind{Pack::LegendaryCardPack, kLegendaryPack, 0},
                    Kind{Pack::DestinyBasicCardPack, kBasicPack, 1}, Kind{Pack::DestinyRareCardPack, kRarePack, 1},
                    Kind{Pack::DestinyEpicCardPack, kEpicPack, 1},
                    Kind{Pack::DestinyLegendaryCardPack, kLegendaryPack, 1}, Kind{Pack::GhostPack, std::nullopt, 0.5},
                    Kind{Pack::KorvanePack, kBasicPack, 0}, Kind{Pack::FantasyRPGPack, kBasicPack, 0},
                    Kind{Pack::CatJobPack, kBasicPack, 0}),
    [](const auto& info) { return std::string(EnumName(info.param.type)); });

TEST(PackDrawTest, AFoilPackIsAllFoilWithBetterBorders) {
    const Tally tally = DrawMany(Pack::EpicCardPack, true);
    EXPECT_THAT(tally.foils, testing::Each(kPacks));
    // The last step is certain, which leaves a chance of 0 for the base border: not one may turn
    // up.
    ExpectBorders(tally, {.05, .15, .4, .7, 1});
}

TEST(PackDrawTest, TheFoilBoostGrowsWithEachCardOfAPack) {
    const Tally tally = DrawMany(Pack::BasicCardPack, false, 5);
    // A boost of 5 adds 0.05 for each place reached to the usual 0.05, so the four places have
    // 0.1, 0.15, 0.2 and 0.25.
    for (int place = 0; place < 4; ++place) ExpectShare(tally.foils[place], kPacks, 0.1 + 0.05 * place, "foil");
}

TEST(PackDrawTest, MakesDoWithTheMonstersThatThereAre) {
    const auto first = [](ERarity rarity) {
        // Takes the first Quellith monster of that rarity; the list must have one, as the result
        // is dereferenced unchecked.
        return *std::ranges::find(InventoryBase::GetShownMonsterList(ECardExpansionType::Quellith), rarity, RarityOf);
    };
    const EMonsterType rare = first(ERarity::Rare), legend = first(ERarity::Legendary);
    const auto draw = [](Pack type, std::vector<EMonsterType> monsters, CardUISetting setting) {
        std::vector<EMonsterType> drawn;
        for (const CardData& card : PackDraw(type, monsters, setting).Draw(false)) drawn.push_back(card.monsterType);
        return drawn;
    };

    // The first place calls for a legendary and gets it. The second would want another, but
    // without duplicates only the rare one is left, and then the pack ends at two cards.
    EXPECT_THAT(draw(Pack::LegendaryCardPack, {rare, legend}, {}), ElementsAre(legend, rare));
    EXPECT_THAT(draw(Pack::BasicCardPack, {rare, legend}, {.openPackCanUseRarity = false}),
                testing::UnorderedElementsAre(rare, legend));
    // With duplicates allowed the one monster fills all four places, even the first, which calls
    // for a Common.
    EXPECT_THAT(draw(Pack::BasicCardPack, {rare}, {.openPackCanHaveDuplicate = true}),
                ElementsAre(rare, rare, rare, rare));
    EXPECT_THAT(draw(Pack::BasicCardPack, {}, {}), testing::IsEmpty());
}

}  // namespace
}  // namespace mg
