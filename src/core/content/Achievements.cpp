#include "core/content/Achievements.h"

#include <array>

namespace mg {

std::vector<EAchievementID> AchievementChain(EQuestType questType) {
    using enum EAchievementID;
    // By quest type. The achievements are declared in the same order, so each chain starts where the one before ends.
    // clang-format off
    static constexpr std::array kChainEnds{
        Main5, QuellithCollector6, BasicCardBox, LegendaryPack,
        BasicPackSales3, RareBoxSales3, EpicPackSales3, LegendaryBoxSales3, Customer3, Global3,
        ShopExpand1, ShopExpand2, ShopExpand3, ShopAttract1, ShopAttract2, ShopAttract3, ShopAttract4,
        Shelf3, SmTable3, MediumTable3, LongShelf3, ATM3, Loudspeaker3, Trolley3, PackStorage3,
        Piggy3, Starfish3, Golem3, Bat3, Vehicle1, Vehicle2, Vehicle3, Bike3, Van3, Helicopter3,
        DestinyCard6, DestinyBasic3, DestinyRare3, DestinyEpic3, DestinyLegendary3, GhostCard6, GhostPack3};
    // clang-format on
    static_assert(kChainEnds.size() == Ordinal(EQuestType::SellGhostPack) + 1);

    const int quest = Ordinal(questType);
    if (quest < 0 || quest >= std::ssize(kChainEnds)) return {};
    std::vector<EAchievementID> chain;
    for (int id = quest == 0 ? 0 : Ordinal(kChainEnds[quest - 1]) + 1; id <= Ordinal(kChainEnds[quest]); ++id) {
        chain.push_back(static_cast<EAchievementID>(id));
    }
    return chain;
}

}  // namespace mg
