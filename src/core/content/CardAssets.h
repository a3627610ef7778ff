#pragma once

// The card content: the monsters of each expansion, and the pictures and layout of the card faces.

#include <string_view>
#include <vector>

#include "core/content/MonsterData.h"
#include "engine/base/Math.h"

namespace mg {

// How one expansion's packs are drawn and its faces laid out. Scale offsets are added to a scale of one.
struct CardUISetting {
    ECardExpansionType expansionType = ECardExpansionType::None;
    bool openPackCanUseRarity = true;
    bool openPackCanHaveDuplicate = false;
    bool showName = true, showNameFullArt = true, showNumber = true, showRarity = true, showEdition = true;
    bool showStat1 = true, showStat2 = true, showStat3 = true, showStat4 = true, fullArtShowStat1 = true;
    Vec3 namePosOffset{0}, numberPosOffset{0}, editionPosOffset{0}, famePosOffset{0}, fameScaleOffset{0};
    Vec3 monsterImagePosOffset{0}, monsterImageScaleOffset{0}, artworkImagePosOffset{0};
    Vec3 stat1PosOffset{0}, stat1ScaleOffset{0};
    Vec3 fullArtMonsterImagePosOffset{0}, fullArtMonsterImageScaleOffset{0}, fullArtArtworkImagePosOffset{0};
    Vec3 fullArtNamePosOffset{0}, fullArtFamePosOffset{0}, fullArtFameScaleOffset{0}, fullArtBGMaskScaleOffset{0};
};

struct MonsterData_Asset {
    // In album order. A monster's position is part of its cards' save index, so these lists only ever grow at the end.
    std::vector<EMonsterType> m_ShownMonsterList;
    std::vector<EMonsterType> m_ShownGhostMonsterList;
    std::vector<EMonsterType> m_ShownKorvaneList;
    std::vector<EMonsterType> m_ShownFantasyRPGList;
    std::vector<EMonsterType> m_ShownCatJobList;

    std::vector<MonsterData> m_DataList;
    std::vector<MonsterData> m_KorvaneDataList;
    std::vector<MonsterData> m_FantasyRPGDataList;
    std::vector<MonsterData> m_CatJobDataList;

    // By rarity.
    std::vector<Color> m_RarityColor;
    std::vector<SpriteRef> m_CardBorderList;
    // By element.
    std::vector<SpriteRef> m_CardBGList;
    std::vector<SpriteRef> m_CardFrontImageList;
    // By expansion.
    std::vector<SpriteRef> m_CardBackImageList;
    std::vector<SpriteRef> m_CardFoilMaskImageList;
    std::vector<CardUISetting> m_CardUISettingList;

    std::vector<SpriteRef> m_QuellithImageList;
    std::vector<MonsterData> m_SpecialCardImageList;

    // Each is null for a value that has no picture.
    const Sprite* GetCardFrontSprite(EElementIndex element) const;
    const Sprite* GetCardBGSprite(EElementIndex element) const;
    const Sprite* GetCardBackSprite(ECardExpansionType expansion) const;
    const Sprite* GetCardFoilMaskSprite(ECardExpansionType expansion) const;
    const Sprite* GetCardBorderSprite(ERarity rarity) const;
    Color GetRarityColor(ERarity rarity) const;
    // The base monster of that member name, else the first.
    const MonsterData& GetMonsterData(std::string_view monsterName) const;
};

struct MonsterRigModelData {
    EMonsterType MonsterType = EMonsterType::None;
    SpriteRef m_MonsterGhostIcon;
};

struct MonsterModel_Asset {
    // By monster value.
    std::vector<MonsterRigModelData> m_RigModelList;

    // The monster's record, else the first.
    const MonsterRigModelData& GetRigModelData(EMonsterType monster) const;
};

}  // namespace mg
