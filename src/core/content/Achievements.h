#pragma once

// The achievements of the platform's game service. Each stands for one level of a quest.

#include <vector>

#include "core/content/QuestEnums.h"

namespace mg {

// The service knows them by name; the save file by value.
// clang-format off
MG_ENUM(EAchievementID,
    Main1, Main2, Main3, Main4, Main5,
    QuellithCollector1, QuellithCollector2, QuellithCollector3, QuellithCollector4, QuellithCollector5,
    QuellithCollector6, BasicCardBox, LegendaryPack,
    BasicPackSales1, BasicPackSales2, BasicPackSales3, RareBoxSales1, RareBoxSales2, RareBoxSales3,
    EpicPackSales1, EpicPackSales2, EpicPackSales3, LegendaryBoxSales1, LegendaryBoxSales2, LegendaryBoxSales3,
    Customer1, Customer2, Customer3, Global1, Global2, Global3, ShopExpand1, ShopExpand2, ShopExpand3,
    ShopAttract1, ShopAttract2, ShopAttract3, ShopAttract4,
    Shelf1, Shelf2, Shelf3, SmTable1, SmTable2, SmTable3, MediumTable1, MediumTable2, MediumTable3,
    LongShelf1, LongShelf2, LongShelf3,
    ATM1, ATM2, ATM3, Loudspeaker1, Loudspeaker2, Loudspeaker3, Trolley1, Trolley2, Trolley3,
    PackStorage1, PackStorage2, PackStorage3,
    Piggy1, Piggy2, Piggy3, Starfish1, Starfish2, Starfish3, Golem1, Golem2, Golem3, Bat1, Bat2, Bat3,
    Vehicle1, Vehicle2, Vehicle3, Bike1, Bike2, Bike3, Van1, Van2, Van3, Helicopter1, Helicopter2, Helicopter3,
    DestinyCard1, DestinyCard2, DestinyCard3, DestinyCard4, DestinyCard5, DestinyCard6,
    DestinyBasic1, DestinyBasic2, DestinyBasic3, DestinyRare1, DestinyRare2, DestinyRare3,
    DestinyEpic1, DestinyEpic2, DestinyEpic3, DestinyLegendary1, DestinyLegendary2, DestinyLegendary3,
    GhostCard1, GhostCard2, GhostCard3, GhostCard4, GhostCard5, GhostCard6, GhostPack1, GhostPack2, GhostPack3);
// clang-format on

// One achievement for each level of the quest, the first level first. Empty for what is no quest.
std::vector<EAchievementID> AchievementChain(EQuestType questType);

}  // namespace mg
