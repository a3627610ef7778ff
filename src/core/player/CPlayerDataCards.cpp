// The card ledger: the count of every variant, what a card is called and worth, and the slots of the display case.

#include <algorithm>
#include <array>
#include <numeric>
#include <span>

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "engine/base/Log.h"

namespace mg {
namespace {

// A monster's block of counts holds its six borders plain, then in foil.
constexpr int kBorderCount = 6;
// 12 counts per monster, the factor by which GetCardSaveIndex and GetMonsterTypeFromCardSaveIndex
// convert between positions and save indices; changing it would shift the meaning of every saved
// count.
constexpr int kVariantsPerMonster = 2 * kBorderCount;
constexpr int kLeastListLength = 2000;
constexpr int kUnitsSoldPerPack = 300;

// Indexed by the ordinal of the border, so the order must follow ECardBorderType and a new border
// needs an entry here.
constexpr std::array kBorderFame{1, 5, 10, 20, 50, 200};
// Indexed by the ordinal of the monster's rarity, with the same need to follow the enum's order.
constexpr std::array kRarityFame{0, 5, 15, 40, 0};
constexpr float kFameFactorPerBorder = 0.25f;
constexpr float kFoilFameFactor = 2.5f;

// An expansion multiplies the base fame by the factor and then adds the bonus; the defaults leave
// it unchanged.
struct ExpansionFame {
    float factor = 1;
    int bonus = 0;
};

ExpansionFame FameOf(ECardExpansionType expansion) {
    switch (expansion) {
        case ECardExpansionType::Destiny: return {1.25f, 9};
        case ECardExpansionType::Ghost: return {2, 18};
        case ECardExpansionType::Korvane: return {1.4f, 13};
        case ECardExpansionType::FantasyRPG: return {1.1f, 13};
        case ECardExpansionType::CatJob: return {1.02f, 1};
        default: return {};
    }
}

// The product is taken in single precision, which decides the cases that lie a hair beside a half.
int Scaled(int fame, float factor) { return RoundToInt(factor * static_cast<float>(fame)); }

// std::ssize is signed, so a negative index is compared as a negative number rather than turned
// into a huge unsigned one.
bool IsInside(const auto& list, int index) { return index >= 0 && index < std::ssize(list); }

// Null when the expansion has no list or the index lies outside it. The pointer leads into the
// saved list itself, so it must not be kept across a reset or resize of that list.
int* FindCount(int index, ECardExpansionType expansion, bool isDimension) {
    std::vector<int>* counts = CPlayerData::GetCardCollectedList(expansion, isDimension);
    return counts && IsInside(*counts, index) ? &(*counts)[index] : nullptr;
}

// The card's isDestiny flag is passed on as isDimension, so for a Ghost card it chooses between
// the black list and the plain one; other expansions ignore it.
int* FindCount(const CardData& card) {
    return FindCount(CPlayerData::GetCardSaveIndex(card), card.expansionType, card.isDestiny);
}

// Every quest row of a collection counts its list at each sale. Blocks of a fixed length let the compiler count
// several cards in one instruction, which it does not for a loop of unknown length; each place in a block keeps its
// own count to the end, so that the counts stay in registers and are added up once rather than at every block.
int CountCollected(std::span<const int> counts) {
    constexpr std::size_t kBlock = 16;
    std::array<int, kBlock> inPlace{};
    std::size_t next = 0;
    // Only full blocks run here: a list of 2,100 counts takes 131 blocks, or 2,096 entries, and
    // leaves 4 for the loop below.
    for (; next + kBlock <= counts.size(); next += kBlock) {
#pragma GCC unroll 16
        for (std::size_t i = 0; i < kBlock; ++i) inPlace[i] += counts[next + i] > 0;
    }
    int collected = std::accumulate(inPlace.begin(), inPlace.end(), 0);
    for (; next < counts.size(); ++next) collected += counts[next] > 0;
    return collected;
}

}  // namespace

// Only Ghost looks at isDimension, as it alone has two lists.
std::vector<int>* CPlayerData::GetCardCollectedList(ECardExpansionType expansionType, bool isDimension) {
    switch (expansionType) {
        case ECardExpansionType::Quellith: return &m_CardCollectedList;
        case ECardExpansionType::Destiny: return &m_CardCollectedListDestiny;
        case ECardExpansionType::Ghost: return isDimension ? &m_CardCollectedListGhostBlack : &m_CardCollectedListGhost;
        case ECardExpansionType::Korvane: return &m_CardCollectedListKorvane;
        case ECardExpansionType::FantasyRPG: return &m_CardCollectedListFantasyRPG;
        case ECardExpansionType::CatJob: return &m_CardCollectedListCatJob;
        default: return nullptr;
    }
}

int CPlayerData::GetCardCollectionDataCount() { return kLeastListLength; }

// The index is the monster's position in the expansion's shown list times 12, plus the border's
// ordinal, plus 6 for foil. Position 2, border 3, foil gives 24 + 3 + 6 = 33. Because saved counts
// are found by position, reordering the shown list or inserting into its middle would hand a
// player's counts to other monsters.
int CPlayerData::GetCardSaveIndex(const CardData& cardData) {
    const int foilOffset = cardData.isFoil ? kBorderCount : 0;
    const std::vector<EMonsterType>& shown = InventoryBase::GetShownMonsterList(cardData.expansionType);
    const auto monster = std::ranges::find(shown, cardData.monsterType);
    if (monster == shown.end()) return foilOffset;
    return static_cast<int>(monster - shown.begin()) * kVariantsPerMonster + Ordinal(cardData.borderType) + foilOffset;
}

EMonsterType CPlayerData::GetMonsterTypeFromCardSaveIndex(int index, ECardExpansionType expansionType) {
    const std::vector<EMonsterType>& shown = InventoryBase::GetShownMonsterList(expansionType);
    // Undoes GetCardSaveIndex as far as the monster: 33 / 12 = 2, with border and foil lost in the
    // remainder.
    const int position = index / kVariantsPerMonster;
    return IsInside(shown, position) ? shown[position] : EMonsterType::None;
}

// A card without a place in the ledger is skipped silently. The sum saturates instead of
// overflowing.
void CPlayerData::AddCard(const CardData& cardData, int amount) {
    if (int* count = FindCount(cardData)) *count = SaturatingSum(*count, amount);
}

void CPlayerData::ReduceCard(const CardData& cardData, int amount) { AddCard(cardData, -amount); }

void CPlayerData::SetCard(const CardData& cardData, int amount) {
    if (int* count = FindCount(cardData)) *count = amount;
}

int CPlayerData::GetCardAmount(const CardData& cardData) {
    return GetCardAmountByIndex(GetCardSaveIndex(cardData), cardData.expansionType, cardData.isDestiny);
}

// An unknown expansion or an index outside its list reads as zero cards, so callers need no range
// check of their own.
int CPlayerData::GetCardAmountByIndex(int index, ECardExpansionType expansionType, bool isDimension) {
    const int* count = FindCount(index, expansionType, isDimension);
    return count ? *count : 0;
}

bool CPlayerData::IsCardUnlocked(ECardExpansionType expansionType, int index, bool isDimension) {
    return GetCardAmountByIndex(index, expansionType, isDimension) > 0;
}

bool CPlayerData::HasEnoughCardAmount(ECardExpansionType expansionType, int index, int amount, bool isDimension) {
    return GetCardAmountByIndex(index, expansionType, isDimension) >= amount;
}

int CPlayerData::GetCardCollectedAmount(ECardExpansionType expansionType, bool isDimension) {
    const std::vector<int>* counts = GetCardCollectedList(expansionType, isDimension);
    return counts ? CountCollected(*counts) : 0;
}

int CPlayerData::GetTotalCardCollectedAmount() {
    // The black Ghost cards have a list of their own, which the loop below, asking with
    // isDimension false, does not reach. Expansions without a list add 0.
    int total = GetCardCollectedAmount(ECardExpansionType::Ghost, true);
    for (const auto expansion : EnumValues<ECardExpansionType>()) total += GetCardCollectedAmount(expansion, false);
    return total;
}

// Appends an entry for each card received, so the same monster can occur several times.
void CPlayerData::AddChampionCard(EMonsterType monsterType) {
    m_ChampionCardCollectedList.push_back(Ordinal(monsterType));
}

void CPlayerData::AddSpecialEventCard(EMonsterType monsterType) {
    // Special event monsters share the champion list and are told apart by values below None; any
    // other value is refused with a log entry.
    if (monsterType >= EMonsterType::None) {
        Log::Error("monstertype should be negative for special event");
        return;
    }
    AddChampionCard(monsterType);
}

std::string CPlayerData::GetCardBorderName(ECardBorderType borderType) {
    switch (borderType) {
        case ECardBorderType::FirstEdition: return Translate("First Edition"_t);
        case ECardBorderType::Silver: return Translate("Silver Edition"_t);
        case ECardBorderType::Gold: return Translate("Gold Edition"_t);
        case ECardBorderType::EX: return "EX";
        case ECardBorderType::FullArt: return Translate("Full Art"_t);
        // Also catches values outside the enum, so a name always comes back.
        default: return Translate("Basic"_t);
    }
}

// Joins border, rarity and foil with spaces, in that order. A monster without data simply leaves
// out the rarity.
std::string CPlayerData::GetFullCardTypeName(const CardData& cardData) {
    std::string name = GetCardBorderName(cardData.borderType);
    if (const MonsterData* monster = InventoryBase::GetMonsterData(cardData.monsterType))
        name += ' ' + monster->GetRarityName();
    if (cardData.isFoil) name += ' ' + Translate("Foil"_t);
    return name;
}

// Rounds after each factor, so the order of the steps affects the result. Border 3 with rarity
// fame 15 in Destiny: 20 + 15 = 35; 35 * 1.25 = 43.75, rounded to 44, plus 9 is 53; 53 * 1.75 =
// 92.75, rounded to 93. In foil, 83 is added and 176 * 2.5 makes 440.
int CPlayerData::GetCardFameAmount(const CardData& cardData) {
    // The border serves as an array index below, so a value outside the enum counts as border 0.
    const int border = IsMember(cardData.borderType) ? Ordinal(cardData.borderType) : 0;
    const MonsterData* monster = InventoryBase::GetMonsterData(cardData.monsterType);
    const ExpansionFame expansion = FameOf(cardData.expansionType);

    int fame = kBorderFame[border] + (monster ? kRarityFame[Ordinal(monster->Rarity)] : 0);
    fame = Scaled(fame, expansion.factor) + expansion.bonus;
    fame = Scaled(fame, 1 + kFameFactorPerBorder * static_cast<float>(border));
    if (!cardData.isFoil) return fame;

    // Grows with the square of the border: 5 for border 0, 83 for border 3 and 185 for border 5.
    const int foilBonus = border + 5 * (border + 1) * (border + 1);
    return Scaled(fame + foilBonus, kFoilFameFactor);
}

int CPlayerData::GetSellAmountRequiredToCollectPack() { return kUnitsSoldPerPack; }

// Puts a card on sale and restarts its clock; the slot's price and maxTime stay as they were. As
// in the other sale setters, at() throws std::out_of_range for a slot that does not exist.
void CPlayerData::SetSaleCardIndex(int slot, const CardData& cardData, int amount) {
    SaleCardData& sale = m_SaleCardDataList.at(slot);
    sale.cardData = cardData;
    sale.amount = amount;
    sale.timePassed = 0;
}

void CPlayerData::SetSaleCardAmount(int slot, int amount) { m_SaleCardDataList.at(slot).amount = amount; }
void CPlayerData::SetSaleCardMaxTime(int slot, float maxTime) { m_SaleCardDataList.at(slot).maxTime = maxTime; }

void CPlayerData::RemoveSaleCardAmount(int slot, int amount) {
    SaleCardData& sale = m_SaleCardDataList.at(slot);
    sale.amount -= amount;
    // Selling the last card resets the whole slot, including price and maxTime, not just the
    // amount.
    if (sale.amount <= 0) sale = {};
}

void CPlayerData::SetSaleCardPrice(int slot, const BigNumberValue& price) {
    SaleCardData& sale = m_SaleCardDataList.at(slot);
    // Setting the same price again must not restart the time the card has already been on sale.
    if (sale.GetPrice() == price) return;
    sale.priceAmount = price.value;
    sale.priceNotation = price.notation;
    sale.timePassed = 0;
}

}  // namespace mg
