/*
 * Answers lookups over the loaded card tables in two ways. Pictures and colours use an enum value
 * as a position in a list, while monster records are searched for by their type. A value without a
 * picture gives null and an unmatched monster gives the first record, but a colour out of range or
 * an empty record list throws.
 */
#include "core/content/CardAssets.h"

#include <algorithm>

namespace mg {
namespace {

const Sprite* SpriteAt(const std::vector<SpriteRef>& sprites, int position) {
    // The lower bound matters because None is -1 in the element and expansion enums.
    return position >= 0 && position < std::ssize(sprites) ? sprites[position].Get() : nullptr;
}

template <class Record>
const Record& MatchOrFirst(const std::vector<Record>& records, EMonsterType monster) {
    const auto match = std::ranges::find(records, monster, &Record::MonsterType);
    return match != records.end() ? *match : records.at(0);
}

}  // namespace

const Sprite* MonsterData_Asset::GetCardFrontSprite(EElementIndex element) const {
    return SpriteAt(m_CardFrontImageList, Ordinal(element));
}

const Sprite* MonsterData_Asset::GetCardBGSprite(EElementIndex element) const {
    return SpriteAt(m_CardBGList, Ordinal(element));
}

const Sprite* MonsterData_Asset::GetCardBackSprite(ECardExpansionType expansion) const {
    return SpriteAt(m_CardBackImageList, Ordinal(expansion));
}

const Sprite* MonsterData_Asset::GetCardFoilMaskSprite(ECardExpansionType expansion) const {
    return SpriteAt(m_CardFoilMaskImageList, Ordinal(expansion));
}

const Sprite* MonsterData_Asset::GetCardBorderSprite(ERarity rarity) const {
    return SpriteAt(m_CardBorderList, Ordinal(rarity));
}

Color MonsterData_Asset::GetRarityColor(ERarity rarity) const { return m_RarityColor.at(Ordinal(rarity)); }

const MonsterData& MonsterData_Asset::GetMonsterData(std::string_view monsterName) const {
    // An unknown name is searched for as None, which normally ends at the first record.
    return MatchOrFirst(m_DataList, ParseEnum<EMonsterType>(monsterName).value_or(EMonsterType::None));
}

const MonsterRigModelData& MonsterModel_Asset::GetRigModelData(EMonsterType monster) const {
    return MatchOrFirst(m_RigModelList, monster);
}

}  // namespace mg
