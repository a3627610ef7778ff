// Reads the tables in cards/.

#include "core/content/TableReaders.h"

namespace mg {
namespace {

// The table's field names, each paired with the member it fills. A switch added to CardUISetting
// must be added here too, or a table that uses it fails with an unknown field.
constexpr std::pair<std::string_view, bool CardUISetting::*> kSwitches[] = {
    {"openPackCanUseRarity", &CardUISetting::openPackCanUseRarity},
    {"openPackCanHaveDuplicate", &CardUISetting::openPackCanHaveDuplicate},
    {"showName", &CardUISetting::showName},
    {"showNameFullArt", &CardUISetting::showNameFullArt},
    {"showNumber", &CardUISetting::showNumber},
    {"showRarity", &CardUISetting::showRarity},
    {"showEdition", &CardUISetting::showEdition},
    {"showStat1", &CardUISetting::showStat1},
    {"showStat2", &CardUISetting::showStat2},
    {"showStat3", &CardUISetting::showStat3},
    {"showStat4", &CardUISetting::showStat4},
    {"fullArtShowStat1", &CardUISetting::fullArtShowStat1},
};

// The same pairing for the vector fields. It is a separate list because a pointer to a bool member
// and one to a Vec3 member have different types, which is also why ReadNamedField takes any list.
constexpr std::pair<std::string_view, Vec3 CardUISetting::*> kOffsets[] = {
    {"namePosOffset", &CardUISetting::namePosOffset},
    {"numberPosOffset", &CardUISetting::numberPosOffset},
    {"editionPosOffset", &CardUISetting::editionPosOffset},
    {"famePosOffset", &CardUISetting::famePosOffset},
    {"fameScaleOffset", &CardUISetting::fameScaleOffset},
    {"monsterImagePosOffset", &CardUISetting::monsterImagePosOffset},
    {"monsterImageScaleOffset", &CardUISetting::monsterImageScaleOffset},
    {"artworkImagePosOffset", &CardUISetting::artworkImagePosOffset},
    {"stat1PosOffset", &CardUISetting::stat1PosOffset},
    {"stat1ScaleOffset", &CardUISetting::stat1ScaleOffset},
    {"fullArtMonsterImagePosOffset", &CardUISetting::fullArtMonsterImagePosOffset},
    {"fullArtMonsterImageScaleOffset", &CardUISetting::fullArtMonsterImageScaleOffset},
    {"fullArtArtworkImagePosOffset", &CardUISetting::fullArtArtworkImagePosOffset},
    {"fullArtNamePosOffset", &CardUISetting::fullArtNamePosOffset},
    {"fullArtFamePosOffset", &CardUISetting::fullArtFamePosOffset},
    {"fullArtFameScaleOffset", &CardUISetting::fullArtFameScaleOffset},
    {"fullArtBGMaskScaleOffset", &CardUISetting::fullArtBGMaskScaleOffset},
};

// False when none of the fields has this name.
bool ReadNamedField(const auto& fields, std::string_view name, const Json& value, CardUISetting& setting) {
    for (const auto& [fieldName, field] : fields) {
        if (fieldName != name) continue;
        // The member's own type picks how the value is read, so one loop serves both switches and
        // offsets.
        ReadJson(value, setting.*field);
        return true;
    }
    return false;
}

CardUISetting ReadExpansion(const Json& json) {
    // Starts from the defaults of CardUISetting, so a row need only give the fields that differ.
    CardUISetting setting;
    for (const auto& [name, value] : json.Members()) {
        if (name == "expansionType") {
            setting.expansionType = value.As<ECardExpansionType>();
        } else if (!ReadNamedField(kSwitches, name, value, setting) &&
                   !ReadNamedField(kOffsets, name, value, setting)) {
            // Reached only when both lists have refused the name. A misspelt field is thus
            // reported instead of quietly leaving its default in place.
            value.Fail("unknown field");
        }
    }
    return setting;
}

MonsterData ReadMonster(const Json& json) {
    json.AllowOnly({"type", "name", "element", "rarity", "roles", "stats", "icon"});
    MonsterData monster;
    monster.MonsterType = json["type"].As<EMonsterType>();
    // The type must be read before this line, because the default term is built from it: a row of
    // type PiggyA without a name gets the term "monster/PiggyA".
    monster.Name = Term(json.Get("name", "monster/" + EnumName(monster.MonsterType)));
    monster.ElementIndex = json["element"].As<EElementIndex>();
    monster.Rarity = json["rarity"].As<ERarity>();
    monster.Roles = json.Get("roles", monster.Roles);
    monster.Icon = {json.Get("icon", std::string())};
    // Stats are optional, and a row without them keeps the default BaseStats. When given, they are
    // a bare list whose positions carry the meaning, so the count is checked before the six are
    // indexed.
    if (json.Has("stats")) {
        const auto stats = json["stats"].As<std::vector<int>>();
        if (stats.size() != 6) json["stats"].Fail("expected HP, strength, magic, vitality, spirit and speed");
        monster.BaseStats = {stats[0], stats[1], stats[2], stats[3], stats[4], stats[5]};
    }
    return monster;
}

// The monsters of one run, which the album shows in the file's order.
void ReadRun(const std::filesystem::path& file, EMonsterType first, EMonsterType endMark,
             std::vector<MonsterData>& records, std::vector<EMonsterType>& shown) {
    const Json list = Json::Load(file)["monsters"];
    records = ReadRecords(list, ReadMonster, &MonsterData::MonsterType);
    // GetMonsterData falls back to the first base record, which an empty base list could not
    // supply.
    if (records.empty()) list.Fail("an expansion needs a monster");
    for (const MonsterData& monster : records) {
        // The range includes `first` and excludes `endMark`. For the korvane file, Alpha is
        // accepted and MAX_KORVANE is not.
        if (monster.MonsterType < first || monster.MonsterType >= endMark) {
            // `shown` has grown by one for each accepted monster, so its size is the row at fault:
            // after three good rows it is 3, the index of the fourth. This needs `shown` to be
            // empty when the run starts.
            list[shown.size()]["type"].Fail("this monster belongs to another expansion");
        }
        shown.push_back(monster.MonsterType);
    }
}

void AddGhosts(GameContent& content) {
    // Ghost cards use the same monsters in the same album order as the base run, so that run must
    // have been read already.
    content.cards.m_ShownGhostMonsterList = content.cards.m_ShownMonsterList;
    std::vector<MonsterRigModelData>& rigs = content.cardModels.m_RigModelList;
    // One slot for each value below MAX, so that a monster's value is its position. ReadRun has
    // refused base monsters at or above MAX, which keeps the writes below inside the list. Slots
    // without a base monster keep the type None.
    rigs.resize(Ordinal(EMonsterType::MAX));
    for (MonsterData& monster : content.cards.m_DataList) {
        // The icon is set on the monster first and then copied to its rig record, so both name the
        // same picture.
        monster.GhostIcon = {"art/" + CardArtKey(ECardExpansionType::Ghost, monster.MonsterType)};
        rigs[Ordinal(monster.MonsterType)] = {monster.MonsterType, monster.GhostIcon};
    }
}

// One sprite for each value from 0 to `last`, named after its member.
template <class Enum>
std::vector<SpriteRef> SpritesUpTo(Enum last, const std::string& folder) {
    std::vector<SpriteRef> sprites;
    // Counting from 0 without gaps makes each sprite's position equal its enum value, as the
    // lookups in MonsterData_Asset expect. `last` is included: SuperLegend is 4, so rarity gets
    // five sprites. None, at -1, gets no entry.
    for (int value = 0; value <= Ordinal(last); ++value)
        sprites.push_back({folder + EnumName(static_cast<Enum>(value))});
    return sprites;
}

// Saltvane, the last value of each enumeration, has no cards and so no pictures.
void NameSprites(GameContent& content) {
    MonsterData_Asset& cards = content.cards;
    cards.m_CardBorderList = SpritesUpTo(ERarity::SuperLegend, "cards/rarity/");
    cards.m_CardFrontImageList = SpritesUpTo(EElementIndex::CatJob, "cards/front/");
    cards.m_CardBGList = SpritesUpTo(EElementIndex::CatJob, "cards/background/");
    // Stops at Wind, so it holds just the first four backgrounds, Fire to Wind, from the same
    // folder as the full list above.
    cards.m_QuellithImageList = SpritesUpTo(EElementIndex::Wind, "cards/background/");
    cards.m_CardBackImageList = SpritesUpTo(ECardExpansionType::CatJob, "cards/back/");
    cards.m_CardFoilMaskImageList = SpritesUpTo(ECardExpansionType::CatJob, "cards/foil/");

    auto& packs = content.stock.m_CollectionPackImageSpriteList;
    for (const SpriteRef& whole : SpritesUpTo(ECollectionPackType::CatJobPack, "cards/pack/")) {
        // The type is taken from the number of packs added so far, which matches the sprite only
        // if the list was empty before. The first is 0, BasicCardPack, whose halves are
        // "cards/pack/BasicCardPack_top" and "cards/pack/BasicCardPack_bottom".
        const auto type = static_cast<ECollectionPackType>(packs.size());
        packs.push_back({type, whole, {whole.name + "_top"}, {whole.name + "_bottom"}});
    }
}

void ReadExpansions(const Json& table, GameContent& content) {
    table.AllowOnly({"shownExpansions", "shownPacks", "rarityColors", "specialCards", "expansions"});
    content.stock.m_ShownCardExpansionType = table["shownExpansions"].As<std::vector<ECardExpansionType>>();
    content.stock.m_ShownCollectionPackType = table["shownPacks"].As<std::vector<ECollectionPackType>>();

    MonsterData_Asset& cards = content.cards;
    cards.m_RarityColor = table["rarityColors"].As<std::vector<Color>>();
    // GetRarityColor uses the rarity as the position, so a short list would throw later, during
    // play, instead of here.
    if (cards.m_RarityColor.size() != EnumValues<ERarity>().size())
        table["rarityColors"].Fail("expected one for each rarity");
    cards.m_SpecialCardImageList = ReadRecords(table["specialCards"], ReadMonster, &MonsterData::MonsterType);
    // The settings are kept by expansion, so the rows are checked against the enum before they are
    // read.
    RequireOneForEachValue(table["expansions"], "expansionType", ECardExpansionType::MAX);
    cards.m_CardUISettingList = ReadRecords(table["expansions"], ReadExpansion, &CardUISetting::expansionType);
}

}  // namespace

// Fills the card parts of the content from one folder. AddGhosts copies and changes what the first
// ReadRun stored, so it must come after it. NameSprites uses no table, since its names come from
// the enums alone.
void ReadCards(const std::filesystem::path& folder, GameContent& content) {
    using enum EMonsterType;
    MonsterData_Asset& cards = content.cards;
    ReadRun(folder / "base.json", PiggyA, MAX, cards.m_DataList, cards.m_ShownMonsterList);
    ReadRun(folder / "korvane.json", Alpha, MAX_KORVANE, cards.m_KorvaneDataList, cards.m_ShownKorvaneList);
    ReadRun(folder / "fantasy.json", Archer, MAX_FANTASYRPG, cards.m_FantasyRPGDataList, cards.m_ShownFantasyRPGList);
    ReadRun(folder / "cats.json", EX0Teacher, MAX_CATJOB, cards.m_CatJobDataList, cards.m_ShownCatJobList);
    ReadExpansions(Json::Load(folder / "expansions.json"), content);
    AddGhosts(content);
    NameSprites(content);
}

}  // namespace mg
