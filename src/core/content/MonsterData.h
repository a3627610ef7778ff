#pragma once

// What is printed on one monster's cards.

#include <string>
#include <vector>

#include "core/content/AssetRef.h"
#include "core/content/CardEnums.h"
#include "engine/text/Localization.h"

namespace mg {

struct Stats {
    int HP = 0, Strength = 0, Magic = 0, Vitality = 0, Spirit = 0, Speed = 0;

    // A stat a tenth higher, rounded up.
    static int Raised(int stat);
    // In the order of the fields; 0, and no name, beyond them.
    int GetStat(int index) const;
    static std::string GetStatName(int index);
    // These stats of level 1, grown to `level`.
    Stats AtLevel(int level) const;
    Stats operator-(const Stats& other) const;
    bool operator==(const Stats&) const = default;
};

struct MonsterData {
    Term Name;
    EElementIndex ElementIndex = EElementIndex::None;
    ERarity Rarity = ERarity::Common;
    EMonsterType MonsterType = EMonsterType::None;
    std::vector<EMonsterRole> Roles;
    Stats BaseStats;
    // Built-in art. Without it the art comes from the art cache.
    SpriteRef Icon;
    SpriteRef GhostIcon;

    std::string GetName() const;
    std::string GetRarityName() const;
    std::string GetElementName() const;
    std::string GetRoleName() const;
    // Null while the art is still on its way.
    const Sprite* GetIcon(ECardExpansionType expansion) const;
};

// The key of a card's picture in the art cache: "Destiny_PiggyA", or "Special_EarlyPlayer" without an expansion.
std::string CardArtKey(ECardExpansionType expansion, EMonsterType monster);

}  // namespace mg
