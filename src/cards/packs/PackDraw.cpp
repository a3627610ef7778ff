/*
 * Rolls the cards of a pack from pools of monsters sorted by tier. The constructor fills the
 * pools, and each draw works on a copy, so it can take monsters out without affecting the next
 * pack. For each card a tier is chosen, first to meet the pack's guarantees and then by a roll,
 * and a monster is picked from that tier's pool. Foil and border are rolled separately, whatever
 * the monster is.
 */
#include "cards/packs/PackDraw.h"

#include <optional>

#include "core/content/InventoryBase.h"
#include "engine/base/Random.h"

namespace mg {
namespace {

// Every limit is out of this many.
constexpr int kRollRange = 10'000;
constexpr float kNormalFoilPercent = 5;
// Times 100 this is 1,000,000, above any roll, so every card of a foil pack is foil. The normal 5
// becomes 500 out of 10,000.
constexpr float kFoilPackFoilPercent = 10'000;
constexpr int kBlackGhostPercent = 50;

// The values index PerTier and the pools, and TierOf casts a rarity straight to them, so the order
// must match ERarity.
enum Tier { kCommon, kRare, kEpic, kLegendary };
using PerTier = std::array<int, 4>;

struct RarityOdds {
    PerTier rollBelow;
    PerTier guaranteed;
};

// The limits are cumulative from the top tier down. In a rare pack, a roll below 110 is legendary
// (1.1%), 110 to 399 epic (2.9%), 400 to 5499 rare (51%) and the rest common. The common limit is
// the full range, so a roll that gets that far passes.
RarityOdds OddsOf(ECollectionPackType packType) {
    switch (packType) {
        using enum ECollectionPackType;
        case RareCardPack:
        case DestinyRareCardPack: return {{kRollRange, 5500, 400, 110}, {0, 2, 0, 0}};
        case EpicCardPack:
        case DestinyEpicCardPack: return {{kRollRange, 7500, 4700, 310}, {0, 1, 2, 0}};
        case LegendaryCardPack:
        case DestinyLegendaryCardPack: return {{kRollRange, 7500, 5700, 3510}, {0, 0, 1, 2}};
        default: return {{kRollRange, 1000, 200, 10}, {1, 0, 0, 0}};
    }
}

struct BorderStep {
    ECardBorderType border;
    int normalBelow, foilPackBelow;
};

constexpr BorderStep kBorderSteps[] = {
    {ECardBorderType::FullArt, 100, 500},
    {ECardBorderType::EX, 300, 1500},
    {ECardBorderType::Gold, 600, 4000},
    {ECardBorderType::Silver, 1000, 7000},
    {ECardBorderType::FirstEdition, 2000, kRollRange},
};

int Roll() { return Random::Range(0, kRollRange); }

Tier TierOf(EMonsterType monster) {
    const MonsterData* data = InventoryBase::GetMonsterData(monster);
    return !data || data->Rarity == ERarity::SuperLegend ? kCommon : static_cast<Tier>(data->Rarity);
}

// None once every pool is empty.
std::optional<Tier> ChooseTier(const RarityOdds& odds, const PerTier& drawn, const PackDraw::Pools& pools) {
    // Guarantees are met first, not topped up at the end: with full pools, an epic pack yields two
    // epics and a rare, and only its fourth card is rolled. Empty pools are passed over.
    for (const Tier tier : {kLegendary, kEpic, kRare, kCommon}) {
        if (drawn[tier] < odds.guaranteed[tier] && !pools[tier].empty()) return tier;
    }
    const int roll = Roll();
    for (const Tier tier : {kLegendary, kEpic, kRare, kCommon}) {
        if (roll < odds.rollBelow[tier] && !pools[tier].empty()) return tier;
    }
    // With no common monster left, the plainest one that there is takes its place.
    for (const Tier tier : {kRare, kEpic, kLegendary}) {
        if (!pools[tier].empty()) return tier;
    }
    return std::nullopt;
}

EMonsterType Pick(std::vector<EMonsterType>& pool, bool putBack) {
    // Relies on the upper bound of Range being exclusive, and on a pool that isn't empty, which
    // ChooseTier ensures.
    const auto picked = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
    const EMonsterType monster = *picked;
    if (!putBack) pool.erase(picked);
    return monster;
}

// Each border gets a fresh roll, so its limit applies to what the earlier steps left: in a normal
// pack EX is 3% of the remaining 99%, and Base ends up at about 65%. In a foil pack the last limit
// is the full range, so Base can't occur.
ECardBorderType RollBorder(bool isFoilPack) {
    for (const BorderStep& step : kBorderSteps) {
        if (Roll() < (isFoilPack ? step.foilPackBelow : step.normalBelow)) return step.border;
    }
    return ECardBorderType::Base;
}

bool RollIsDestiny(ECardExpansionType expansion) {
    if (expansion == ECardExpansionType::Ghost) return Random::Range(0, 100) < kBlackGhostPercent;
    return expansion == ECardExpansionType::Destiny;
}

}  // namespace

PackDraw::PackDraw(ECollectionPackType packType)
    : PackDraw(packType, InventoryBase::GetShownMonsterList(InventoryBase::GetCardExpansionType(packType)),
               InventoryBase::GetCardUISetting(InventoryBase::GetCardExpansionType(packType))) {}

PackDraw::PackDraw(ECollectionPackType packType, std::span<const EMonsterType> monsters, const CardUISetting& setting)
    : m_PackType(packType), m_CanHaveDuplicate(setting.openPackCanHaveDuplicate) {
    // Where rarity plays no part, all monsters share one pool.
    for (const EMonsterType monster : monsters) {
        m_Pools[setting.openPackCanUseRarity ? TierOf(monster) : kCommon].push_back(monster);
    }
}

std::vector<CardData> PackDraw::Draw(bool isFoilPack, float foilBoost) const {
    const RarityOdds odds = OddsOf(m_PackType);
    Pools pools = m_Pools;
    PerTier drawn{};
    float foilPercent = isFoilPack ? kFoilPackFoilPercent : kNormalFoilPercent;

    std::vector<CardData> cards;
    while (std::ssize(cards) < kCardsPerPack) {
        const std::optional<Tier> tier = ChooseTier(odds, drawn, pools);
        if (!tier) break;
        ++drawn[*tier];
        // Added before the card's own roll, so the first card is boosted too: a boost of 1 gives a
        // normal pack 6, 7, 8 and 9%.
        foilPercent += foilBoost;

        CardData& card = cards.emplace_back();
        card.monsterType = Pick(pools[*tier], m_CanHaveDuplicate);
        card.isFoil = Roll() < RoundToInt(foilPercent * 100);
        card.borderType = RollBorder(isFoilPack);
        card.expansionType = InventoryBase::GetCardExpansionType(m_PackType);
        card.isDestiny = RollIsDestiny(card.expansionType);
    }
    return cards;
}

std::vector<CardData> PackDraw::TutorialPack() {
    const auto card = [](EMonsterType monster, ECardBorderType border, bool isFoil = false) {
        return CardData{.expansionType = ECardExpansionType::Quellith,
                        .monsterType = monster,
                        .borderType = border,
                        .isFoil = isFoil,
                        .isNew = true};
    };
    return {card(EMonsterType::PiggyA, ECardBorderType::Base),
            card(EMonsterType::StarfishA, ECardBorderType::FirstEdition),
            card(EMonsterType::BatA, ECardBorderType::Silver), card(EMonsterType::GolemA, ECardBorderType::Gold, true)};
}

}  // namespace mg
