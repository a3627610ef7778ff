/*
 * Checks the rules around cards: which monsters exist, how owned cards are indexed and counted,
 * what they are worth, how packs map to goods, and how cards are put on sale and drawn. Most tests
 * write through the static player data and read the result back there or through the inventory's
 * lookups. The fixture supplies fresh default lists for each test and a fake shop floor whose
 * booster power sets the pack storage limit.
 */
#include "InventoryFixture.h"
#include "core/content/ports/CardArtSource.h"
#include "engine/render/Sprite.h"

namespace mg {
namespace {

using Inventory = InventoryBase;
using Ledger = CPlayerData;
using Cards = InventoryFixture;
using Expansion = ECardExpansionType;
using Monster = EMonsterType;
using Pack = ECollectionPackType;
using enum ECardBorderType;

// The search result is dereferenced unchecked, so the rarity must occur in the loaded monster
// list. Cards carry a monster, not a rarity, which is why tests that need a rarity go through
// here.
Monster FirstOfRarity(ERarity rarity) {
    return std::ranges::find(GameContent::Get().cards.m_DataList, rarity, &MonsterData::Rarity)->MonsterType;
}

TEST_F(Cards, OnlyRealMonstersHaveARecord) {
    int records = 0;
    for (const Monster monster : EnumValues<Monster>()) {
        const MonsterData* data = Inventory::GetMonsterData(monster);
        // Comparing the type as well catches a lookup that returns some other monster's record.
        // Enum values without a record yield null and add nothing to the sum.
        records += data && data->MonsterType == monster;
    }
    EXPECT_EQ(records, 324);
    for (const int mark : {0, -1, 122, 1113, 2050, 3040, -1000, 500})
        EXPECT_EQ(Inventory::GetMonsterData(Monster{mark}), nullptr) << mark;
}

TEST_F(Cards, EveryVariantHasItsOwnSaveIndex) {
    const CardData card{Expansion::Korvane, Monster::Gamma, Gold, true};
    // The same monster, border and foil give 33 here and 6 in CatJob, so a save index has a
    // meaning only together with its expansion. That is why the reverse lookup asks for it.
    EXPECT_EQ(Ledger::GetCardSaveIndex(card), 33);
    EXPECT_EQ(Ledger::GetMonsterTypeFromCardSaveIndex(33, Expansion::Korvane), Monster::Gamma);
    EXPECT_EQ(Ledger::GetCardSaveIndex({Expansion::CatJob, Monster::Gamma, Gold, true}), 6);
}

TEST_F(Cards, CountsAreKeptByExpansionAndGhostFace) {
    const CardData black{Expansion::Ghost, Monster::BatA, Base, false, true};
    EXPECT_FALSE(Inventory::IsExpansionUnlocked(Expansion::Ghost));
    Ledger::AddCard(black, 3);
    Ledger::ReduceCard(black, 1);
    EXPECT_EQ(Ledger::GetCardAmount(black), 2);
    // The last field of the card picks the ghost face, and the two faces are counted apart: the
    // two copies held do not show up under the other one. Owning them is enough to unlock the
    // expansion.
    EXPECT_EQ(Ledger::GetCardCollectedAmount(Expansion::Ghost, false), 0);
    EXPECT_TRUE(Inventory::IsExpansionUnlocked(Expansion::Ghost));

    Ledger::AddCard({Expansion::CatJob, Monster::EX0Pirate, FullArt, true}, 1);
    Ledger::AddCard({Expansion::Saltvane, Monster::BatA}, 1);
    // Three different cards with four copies in all have been added by now, yet the total is 2, so
    // it is neither a count of copies nor of all cards added.
    EXPECT_EQ(Ledger::GetTotalCardCollectedAmount(), 2);

    EXPECT_FALSE(Inventory::IsExpansionUnlocked(Expansion::Destiny));
    // Destiny opens through an item's upgrade level, without a single Destiny card being owned.
    Ledger::m_UpgradeItemLevelList[Ordinal(EItemType::DestinyEpicCardBox)] = 1;
    EXPECT_TRUE(Inventory::IsExpansionUnlocked(Expansion::Destiny));

    // Of the three numbers only the negative one is recorded; 0 and 5 are ignored.
    for (const int monster : {0, 5, -1}) Ledger::AddSpecialEventCard(Monster{monster});
    EXPECT_THAT(Ledger::m_ChampionCardCollectedList, testing::ElementsAre(-1));
}

TEST_F(Cards, FameRoundsHalvesToEven) {
    using enum ERarity;
    using enum ECardExpansionType;
    const std::tuple<Expansion, ERarity, ECardBorderType, bool, int> cases[] = {
        {Quellith, Common, ECardBorderType::Base, false, 1},
        {Quellith, Common, ECardBorderType::Base, true, 15},
        {Quellith, Rare, FirstEdition, false, 12},
        {Quellith, Epic, Silver, false, 38},
        {Destiny, Rare, Gold, false, 70},
        {Korvane, Common, FullArt, false, 659},
        {FantasyRPG, Common, FirstEdition, false, 24},
        {Quellith, Legendary, FullArt, true, 1812},
        {Ghost, Epic, EX, true, 1062},
        {CatJob, Legendary, Silver, true, 312},
    };
    for (const auto& [expansion, rarity, border, isFoil, fame] : cases) {
        // Fame depends on expansion, rarity, border and foil together, so each row pins one
        // combination, and a change to one factor can move several rows.
        EXPECT_EQ(Ledger::GetCardFameAmount({expansion, FirstOfRarity(rarity), border, isFoil}), fame);
    }
    EXPECT_EQ(Ledger::GetFullCardTypeName({Quellith, FirstOfRarity(Epic), Gold, true}), "Gold Edition Epic Foil");
}

TEST_F(Cards, PacksMapToGoodsAndExpansions) {
    // A box maps to the collection pack of its own kind. Goods or packs without a counterpart give
    // None instead of failing, so callers have to expect it.
    EXPECT_EQ(Inventory::ItemTypeToCollectionPackType(EItemType::DestinyEpicCardBox), Pack::DestinyEpicCardPack);
    EXPECT_EQ(Inventory::ItemTypeToCollectionPackType(EItemType::SaltvanePack), Pack::None);
    EXPECT_EQ(Inventory::ItemTypeToCollectionPackType(EItemType::None), Pack::None);
    EXPECT_EQ(Inventory::CollectionPackTypeToItemTypePack(Pack::GhostPack, true), EItemType::None);
    EXPECT_EQ(Inventory::GetCardExpansionType(Pack::SaltvanePack), Expansion::None);
    EXPECT_EQ(Inventory::ExpansionTypeToItemType(Expansion::Destiny), EItemType::DestinyBasicCardPack);
}

TEST_F(Cards, PackStorageLimitsAdditionsButDestroysNoSurplus) {
    const auto countAfter = [](int amount) {
        Inventory::AddCollectionPackCount(Pack::RareCardPack, amount);
        return Inventory::GetCollectionPackCount(Pack::RareCardPack);
    };
    m_Floor.boosterPower = 2.5f;
    // The figures fit a limit of 5 plus the booster power rounded with halves to even: 2.5 adds 2
    // and 3.5 adds 4, making 7 and 9. Calls build on each other, as the count carries over.
    EXPECT_EQ(countAfter(20), 7);
    m_Floor.boosterPower = 3.5f;
    EXPECT_EQ(countAfter(20), 9);
    m_Floor.boosterPower = 0;
    // The limit has now fallen below the 9 packs held. Taking one leaves 8 rather than cutting the
    // store down to the limit, and the next addition is refused.
    EXPECT_EQ(countAfter(-1), 8);
    EXPECT_EQ(countAfter(1), 8);
}

TEST_F(Cards, ASaleSlotWaitsAtItsPriceUntilItIsSoldOut) {
    SaleCardData& slot = Ledger::m_SaleCardDataList[4];
    const BigNumberValue thousand{ENumberNotation::K, 1};
    Ledger::SetSaleCardIndex(4, {Expansion::Quellith, FirstOfRarity(ERarity::Common)}, 1);
    Ledger::SetSaleCardPrice(4, thousand);
    EXPECT_FLOAT_EQ(slot.PreviewSellChance(thousand), 0.005f);
    EXPECT_EQ(slot.GetCustomerBuyChance(), 0);

    slot.maxTime = SaleCardData::GetMaxTime(slot.GetSellChance(thousand));
    EXPECT_NEAR(slot.maxTime, 39'642, 0.5);
    slot.timePassed = slot.maxTime;
    // Setting an unchanged price keeps the time already waited, and with the full time passed the
    // buy chance is above zero. Only the different price below starts the wait again.
    Ledger::SetSaleCardPrice(4, thousand);
    EXPECT_FLOAT_EQ(slot.GetCustomerBuyChance(), 0.5045f);
    Ledger::SetSaleCardPrice(4, {ENumberNotation::M, 1});
    EXPECT_EQ(slot.timePassed, 0);

    Ledger::RemoveSaleCardAmount(4, 1);
    // Selling the last copy resets the whole slot, price and times included, so nothing carries
    // over to the next card put there.
    EXPECT_EQ(slot, SaleCardData{});
}

TEST_F(Cards, ArtIsStreamedByKeyUnlessItIsBuiltIn) {
    // Stands in for the art loader: it notes each key and delivers no image, so the closing check
    // shows exactly which pictures were requested.
    struct : CardArtSource {
        std::vector<std::string> keys;
        const Sprite* GetImage(const std::string& key) override {
            keys.push_back(key);
            return nullptr;
        }
    } cache;
    Port<CardArtSource>::Bind(cache);

    // A copy, because the icon set below must not reach the shared content. Once set, that icon
    // replaces the streamed art, except for Ghost, which uses its own built-in picture. Neither
    // lookup adds a key.
    MonsterData piggy = *Inventory::GetMonsterData(Monster::PiggyA);
    piggy.GetIcon(Expansion::Destiny);
    Inventory::GetSpecialCardImage(Monster::EarlyPlayer);
    piggy.Icon = {"icons/star"};
    EXPECT_EQ(piggy.GetIcon(Expansion::Quellith)->Name(), "icons/star");
    EXPECT_EQ(piggy.GetIcon(Expansion::Ghost)->Name(), "art/Ghost_PiggyA");
    EXPECT_EQ(Inventory::GetMonsterGhostIconSprite(Monster::PiggyA), piggy.GetIcon(Expansion::Ghost));
    EXPECT_THAT(cache.keys, testing::ElementsAre("Destiny_PiggyA", "Special_EarlyPlayer"));
}

TEST_F(Cards, LongRoleListsShowOnlyTheFirstRole) {
    MonsterData monster;
    monster.Roles = {EMonsterRole::AllRounder, EMonsterRole::Healer};
    // Both lists hold two roles, so the number of roles does not decide: the first text, 19
    // characters long, is shown whole, while the longer one is cut back to the first role.
    EXPECT_EQ(monster.GetRoleName(), "All Rounder, Healer");
    monster.Roles[1] = EMonsterRole::MagicalAttacker;
    EXPECT_EQ(monster.GetRoleName(), "All Rounder");
}

}  // namespace
}  // namespace mg
