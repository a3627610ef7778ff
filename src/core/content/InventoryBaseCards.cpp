// The lookups over the card content, and the player's unopened packs.

#include <algorithm>
#include <array>

#include "core/content/InventoryBase.h"
#include "core/content/ports/PlacedObjects.h"
#include "core/player/CPlayerData.h"

namespace mg {
namespace {

// One row ties a pack type to its single pack goods, its box goods and the expansion its cards
// come from. The conversions below scan the rows by whichever field they were given and read off
// another, so one table serves every direction. A family without boxed goods has `None` as its
// box.
struct PackFamily {
    ECollectionPackType packType;
    EItemType pack, box;
    ECardExpansionType expansion;
};

// The goods that earn cards. The Saltvane packs earn none.
constexpr auto kPackFamilies = [] {
    using Pack = ECollectionPackType;
    using Item = EItemType;
    using enum ECardExpansionType;
    // Row order matters, because each search stops at the first match. Destiny fills four rows,
    // and ExpansionTypeToItemType gives DestinyBasicCardPack only because that row comes first
    // among them.
    return std::to_array<PackFamily>({
        {Pack::BasicCardPack, Item::BasicCardPack, Item::BasicCardBox, Quellith},
        {Pack::RareCardPack, Item::RareCardPack, Item::RareCardBox, Quellith},
        {Pack::EpicCardPack, Item::EpicCardPack, Item::EpicCardBox, Quellith},
        {Pack::LegendaryCardPack, Item::LegendaryCardPack, Item::LegendaryCardBox, Quellith},
        {Pack::DestinyBasicCardPack, Item::DestinyBasicCardPack, Item::DestinyBasicCardBox, Destiny},
        {Pack::DestinyRareCardPack, Item::DestinyRareCardPack, Item::DestinyRareCardBox, Destiny},
        {Pack::DestinyEpicCardPack, Item::DestinyEpicCardPack, Item::DestinyEpicCardBox, Destiny},
        {Pack::DestinyLegendaryCardPack, Item::DestinyLegendaryCardPack, Item::DestinyLegendaryCardBox, Destiny},
        {Pack::GhostPack, Item::GhostPack, Item::None, Ghost},
        {Pack::KorvanePack, Item::KorvanePack, Item::None, Korvane},
        {Pack::FantasyRPGPack, Item::FantasyRPGPack, Item::None, FantasyRPG},
        {Pack::CatJobPack, Item::CatJobPack, Item::None, CatJob},
    });
}();
// Every field is `None`, so a conversion can read the field it wants from FamilyOf's result
// without testing whether a row was found.
constexpr PackFamily kNoFamily{ECollectionPackType::None, EItemType::None, EItemType::None, ECardExpansionType::None};

// `field` picks the column to search, and the key must have exactly that column's type. The result
// points into the constant table, so it stays valid for the whole run; null means that no row
// matches.
template <class Key>
const PackFamily* FindFamily(Key PackFamily::*field, Key key) {
    const auto family = std::ranges::find(kPackFamilies, key, field);
    return family != kPackFamilies.end() ? &*family : nullptr;
}

const PackFamily& FamilyOf(ECollectionPackType packType) {
    const PackFamily* family = FindFamily(&PackFamily::packType, packType);
    return family ? *family : kNoFamily;
}

// An empty record stands in for a value that the list does not reach.
template <class Record>
const Record& RecordAt(const std::vector<Record>& records, int position) {
    static const Record empty{};
    // With three records, positions 0 to 2 give a record, while -1 and 3 give the empty one.
    return position >= 0 && position < std::ssize(records) ? records[position] : empty;
}

const MonsterData_Asset& Cards() { return GameContent::Get().cards; }

// The tests rely on the limits rising from one run to the next. Each limit belongs to the run
// below it, and whatever lies past the last one goes to the CatJob list.
const std::vector<MonsterData>& RunOf(EMonsterType monster) {
    if (monster <= EMonsterType::MAX) return Cards().m_DataList;
    if (monster <= EMonsterType::MAX_KORVANE) return Cards().m_KorvaneDataList;
    if (monster <= EMonsterType::MAX_FANTASYRPG) return Cards().m_FantasyRPGDataList;
    return Cards().m_CatJobDataList;
}

}  // namespace

const std::vector<ECollectionPackType>& InventoryBase::GetShownCollectionPackType() {
    return GameContent::Get().stock.m_ShownCollectionPackType;
}

const std::vector<ECardExpansionType>& InventoryBase::GetShownCardExpansionType() {
    return GameContent::Get().stock.m_ShownCardExpansionType;
}

const CollectionPackImageSprite& InventoryBase::GetCollectedPackSprite(ECollectionPackType packType) {
    return RecordAt(GameContent::Get().stock.m_CollectionPackImageSpriteList, Ordinal(packType));
}

const std::vector<EMonsterType>& InventoryBase::GetShownMonsterList(ECardExpansionType expansion) {
    switch (expansion) {
        case ECardExpansionType::Ghost: return Cards().m_ShownGhostMonsterList;
        case ECardExpansionType::Korvane: return Cards().m_ShownKorvaneList;
        case ECardExpansionType::FantasyRPG: return Cards().m_ShownFantasyRPGList;
        case ECardExpansionType::CatJob: return Cards().m_ShownCatJobList;
        // Quellith and Destiny share this list, and so does `None`.
        default: return Cards().m_ShownMonsterList;
    }
}

const MonsterData* InventoryBase::GetMonsterData(EMonsterType monster) {
    // Choosing the run first keeps the search to one list. The record is then matched by its type
    // and not by its position, so gaps or a new order within a list do no harm.
    return GetMonsterDataMatchWithType(RunOf(monster), monster);
}

const MonsterData* InventoryBase::GetMonsterDataMatchWithType(const std::vector<MonsterData>& list,
                                                              EMonsterType monster) {
    const auto match = std::ranges::find(list, monster, &MonsterData::MonsterType);
    // The pointer leads into the list that was passed in, so it lasts only as long as that list
    // stays alive and unchanged. Of two records with the same type, the first wins.
    return match != list.end() ? &*match : nullptr;
}

const CardUISetting& InventoryBase::GetCardUISetting(ECardExpansionType expansion) {
    return RecordAt(Cards().m_CardUISettingList, Ordinal(expansion));
}

const Sprite* InventoryBase::GetSpecialCardImage(EMonsterType monster) {
    // This searches the list of special pictures and not the monster's own run, so a monster can
    // have card data and still give null here.
    const MonsterData* card = GetMonsterDataMatchWithType(Cards().m_SpecialCardImageList, monster);
    return card ? card->GetIcon(ECardExpansionType::None) : nullptr;
}

const Sprite* InventoryBase::GetMonsterGhostIconSprite(EMonsterType monster) {
    // Here the ordinal is the position in the list, unlike the card data, which is searched by
    // type. Reordering the models would give monsters each other's icons.
    return RecordAt(GameContent::Get().cardModels.m_RigModelList, Ordinal(monster)).m_MonsterGhostIcon;
}

const Sprite* InventoryBase::GetQuellithIconSprite(EMonsterType monster) {
    const std::vector<SpriteRef>& images = Cards().m_QuellithImageList;
    // The test for an empty list must come before the remainder below, which would otherwise
    // divide by zero.
    if (monster == EMonsterType::None || images.empty()) return nullptr;
    // The pictures repeat when there are fewer of them than monsters: with 10 pictures, ordinal 23
    // uses position 3.
    return RecordAt(images, Ordinal(monster) % static_cast<int>(images.size()));
}

EItemType InventoryBase::CollectionPackTypeToItemTypePack(ECollectionPackType packType, bool getBoxType) {
    return getBoxType ? FamilyOf(packType).box : FamilyOf(packType).pack;
}

ECollectionPackType InventoryBase::ItemTypeToCollectionPackType(EItemType itemType) {
    // Without this test `None` would match the missing box of the GhostPack row and come back as
    // GhostPack.
    if (itemType == EItemType::None) return ECollectionPackType::None;
    for (const PackFamily& family : kPackFamilies) {
        if (family.pack == itemType || family.box == itemType) return family.packType;
    }
    return ECollectionPackType::None;
}

ECardExpansionType InventoryBase::GetCardExpansionType(ECollectionPackType packType) {
    return FamilyOf(packType).expansion;
}

EItemType InventoryBase::ExpansionTypeToItemType(ECardExpansionType expansion) {
    const PackFamily* family = FindFamily(&PackFamily::expansion, expansion);
    return family ? family->pack : EItemType::BasicCardPack;
}

bool InventoryBase::IsExpansionUnlocked(ECardExpansionType expansion) {
    // The basic pack alone decides for Quellith; neither its other packs nor cards already owned
    // are looked at.
    if (expansion == ECardExpansionType::Quellith) return IsItemTypeUnlocked(EItemType::BasicCardPack);
    const bool sellsIt = std::ranges::any_of(kPackFamilies, [expansion](const PackFamily& family) {
        // Rows without a box need no special case, because `None` has item level 0 and so never
        // counts as unlocked.
        return family.expansion == expansion && (IsItemTypeUnlocked(family.pack) || IsItemTypeUnlocked(family.box));
    });
    // Owning a single card also opens the expansion, even when none of its goods are unlocked.
    // Both values of the flag are asked, so either group of cards is enough.
    return sellsIt || CPlayerData::GetCardCollectedAmount(expansion, false) > 0 ||
           CPlayerData::GetCardCollectedAmount(expansion, true) > 0;
}

void InventoryBase::AddCollectionPackCount(ECollectionPackType packType, int amount) {
    if (packType == ECollectionPackType::None) return;
    // A type beyond the list throws here, while GetCollectionPackCount answers 0 for it.
    int& count = CPlayerData::m_CollectionCardPackCountList.at(Ordinal(packType));
    // Packs above the maximum, left from a storage that has been put away, are never destroyed.
    const int room = std::max(0, GetMaxCollectionPackStorageCount() - count);
    // With a maximum of 5 and 3 packs held, adding 4 leaves 5 and drops the other two. With 8 held
    // the room is 0 and the count stays 8. A negative amount is below any room, so it is applied
    // whole.
    count += std::min(amount, room);
}

int InventoryBase::GetCollectionPackCount(ECollectionPackType packType) {
    return RecordAt(CPlayerData::m_CollectionCardPackCountList, Ordinal(packType));
}

int InventoryBase::GetMaxCollectionPackStorageCount() {
    // The power is asked for on every call and not kept here, so the maximum follows the boosters.
    // A power of 10 gives a maximum of 15.
    const float power = Port<PlacedObjects>::Get().GetGlobalBoosterPower(EBoosterEffect::PackStorageLimit);
    return RoundToInt(power) + kPackStorageWithoutBooster;
}

}  // namespace mg
