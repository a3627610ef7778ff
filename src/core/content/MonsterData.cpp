/*
 * Works out what a monster's card shows: its stats at a level, its translated names and its
 * picture. Stats are handled through one table of fields, so reading by index, growth and
 * subtraction cover the same six in the same order. Pictures come from the built-in art or,
 * failing that, from the art cache under the key that CardArtKey builds.
 */
#include "core/content/MonsterData.h"

#include <array>

#include "core/Port.h"
#include "core/content/ports/CardArtSource.h"
#include "engine/base/Math.h"

namespace mg {
namespace {

// The order must match the names in GetStatName, since one index serves both.
constexpr std::array kStatFields{&Stats::HP,       &Stats::Strength, &Stats::Magic,
                                 &Stats::Vitality, &Stats::Spirit,   &Stats::Speed};
constexpr float kStatGrowth = 1.1f;
constexpr float kExtraHpGrowth = 0.01f;
// Joined role names from this many characters on are too long for a card.
constexpr int kRoleTextLimit = 28;

bool IsStatIndex(int index) { return index >= 0 && index < std::ssize(kStatFields); }

std::string RoleText(EMonsterRole role) {
    switch (role) {
        case EMonsterRole::AllRounder: return Translate("All Rounder"_t);
        case EMonsterRole::MagicalAttacker: return Translate("Magical Attacker"_t);
        case EMonsterRole::PhysicalAttacker: return Translate("Physical Attacker"_t);
        // The other roles use their enum name as the term; the three above need a space in it.
        default: return Translate(Term(EnumName(role)));
    }
}

auto CharacterCount(const std::string& utf8) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so leaving them out counts characters
    // instead of bytes.
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

int Stats::Raised(int stat) { return CeilToInt(static_cast<float>(stat) * kStatGrowth); }

int Stats::GetStat(int index) const { return IsStatIndex(index) ? this->*kStatFields[index] : 0; }

std::string Stats::GetStatName(int index) {
    const std::array names{"HP"_t, "Strength"_t, "Magic"_t, "Vitality"_t, "Spirit"_t, "Speed"_t};
    return IsStatIndex(index) ? Translate(names[index]) : "";
}

// Rounds up at every level, so growth must be repeated and not taken as one power: 10 becomes 11,
// then 13. Level 1 or lower returns the stats unchanged.
Stats Stats::AtLevel(int level) const {
    Stats grown = *this;
    for (int reached = 1; reached < level; ++reached) {
        for (const auto field : kStatFields) grown.*field = Raised(grown.*field);
        // Works on the HP already raised: 100 becomes 110, then gains 2 for 112.
        grown.HP += CeilToInt(static_cast<float>(grown.HP) * kExtraHpGrowth);
    }
    return grown;
}

Stats Stats::operator-(const Stats& other) const {
    Stats difference = *this;
    for (const auto field : kStatFields) difference.*field -= other.*field;
    return difference;
}

std::string MonsterData::GetName() const { return Translate(Name); }
std::string MonsterData::GetRarityName() const { return Translate(Term(EnumName(Rarity))); }
std::string MonsterData::GetElementName() const { return Translate(Term(EnumName(ElementIndex))); }

std::string MonsterData::GetRoleName() const {
    std::string joined;
    for (const EMonsterRole role : Roles) joined += (joined.empty() ? "" : ", ") + RoleText(role);
    // Falls back to the first role alone when the list is too long. An empty role list gives an
    // empty text, which is short enough, so front() is not reached.
    return CharacterCount(joined) < kRoleTextLimit ? joined : RoleText(Roles.front());
}

const Sprite* MonsterData::GetIcon(ECardExpansionType expansion) const {
    if (expansion == ECardExpansionType::Ghost) return GhostIcon;
    if (!Icon.name.empty()) return Icon;
    return Port<CardArtSource>::Get().GetImage(CardArtKey(expansion, MonsterType));
}

std::string CardArtKey(ECardExpansionType expansion, EMonsterType monster) {
    return (expansion == ECardExpansionType::None ? "Special" : EnumName(expansion)) + '_' + EnumName(monster);
}

}  // namespace mg
