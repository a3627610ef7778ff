// The limits on the card content.

#include <algorithm>

#include "content/ContentCheck.h"
#include "core/content/InventoryBase.h"

namespace mg {
namespace {

constexpr int kCardsPerPack = 4;

// Checks one list of monsters against the enum values from first up to, but without, endMark.
void CheckRun(std::string_view file, const std::vector<MonsterData>& monsters, EMonsterType first, EMonsterType endMark,
              Findings& findings) {
    const auto run = findings.About(file, "monsters");
    // The comparison covers the lengths too, so a missing, extra, repeated or swapped monster
    // fails: for the values 5 to 7 only the list 5, 6, 7 passes.
    const auto isInOrder = std::ranges::equal(monsters, std::views::iota(Ordinal(first), Ordinal(endMark)), {},
                                              [](const MonsterData& monster) { return Ordinal(monster.MonsterType); });
    run.Require(isInOrder, "must hold every monster of the run in order: saves count cards by position");
    run.Require(std::ranges::count(monsters, ERarity::Common, &MonsterData::Rarity) >= kCardsPerPack,
                "must hold enough Common monsters to fill a pack");
    for (const MonsterData& monster : monsters) {
        // Both ends are excluded: an element has to come after None and before Saltvane in the
        // enum.
        findings.About(file, EnumName(monster.MonsterType))
            .Require(monster.ElementIndex > EElementIndex::None && monster.ElementIndex < EElementIndex::Saltvane,
                     "its element has no card front");
    }
}

void CheckShown(const StockItemDataAsset& stock, Findings& findings) {
    const auto& expansions = stock.m_ShownCardExpansionType;
    const auto shown = findings.About("cards/expansions.json", "shownExpansions");
    // The test for an empty list must come first, since front() needs an element.
    shown.Require(!expansions.empty() && expansions.front() == ECardExpansionType::Quellith,
                  "must begin with Quellith");
    // The position in the enum decides: None fails, and so does everything from Saltvane on.
    for (const ECardExpansionType expansion : expansions) {
        shown.Require(expansion > ECardExpansionType::None && expansion < ECardExpansionType::Saltvane,
                      EnumName(expansion) + " has no cards");
    }
    // A pack is tied to its cards by its expansion, so one that maps to None is reported.
    for (const ECollectionPackType pack : stock.m_ShownCollectionPackType) {
        findings.About("cards/expansions.json", "shownPacks")
            .Require(InventoryBase::GetCardExpansionType(pack) != ECardExpansionType::None,
                     EnumName(pack) + " has no cards");
    }
}

}  // namespace

// Each card file has its own stretch of EMonsterType, named by its first value and an end mark, so
// a new monster must go into the enum before that mark and into the file at the same position.
// Only the base list is tested for icons.
void CheckCards(const GameContent& content, Findings& findings) {
    using enum EMonsterType;
    const MonsterData_Asset& cards = content.cards;
    // A whole base run also holds the four monsters of the tutorial's pack.
    CheckRun("cards/base.json", cards.m_DataList, PiggyA, MAX, findings);
    CheckRun("cards/korvane.json", cards.m_KorvaneDataList, Alpha, MAX_KORVANE, findings);
    CheckRun("cards/fantasy.json", cards.m_FantasyRPGDataList, Archer, MAX_FANTASYRPG, findings);
    CheckRun("cards/cats.json", cards.m_CatJobDataList, EX0Teacher, MAX_CATJOB, findings);
    for (const MonsterData& monster : cards.m_DataList) {
        findings.About("cards/base.json", EnumName(monster.MonsterType))
            .Require(monster.Icon.name.empty(), "must have no icon, or its Destiny card shows the same picture");
    }
    CheckShown(content.stock, findings);
}

}  // namespace mg
