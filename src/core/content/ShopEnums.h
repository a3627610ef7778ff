#pragma once

// The vocabulary of the shop: goods, placeable objects, vehicles and customers. The values are saved, so they never
// change.

#include "engine/base/Enum.h"

namespace mg {

// clang-format off

// The goods on the shelves. Up to the Ghost pack they come in pairs: a pack, then its box.
MG_ENUM(EItemType,
    None = -1,
    BasicCardPack, BasicCardBox, RareCardPack, RareCardBox, EpicCardPack, EpicCardBox,
    LegendaryCardPack, LegendaryCardBox,
    DestinyBasicCardPack, DestinyBasicCardBox, DestinyRareCardPack, DestinyRareCardBox,
    DestinyEpicCardPack, DestinyEpicCardBox, DestinyLegendaryCardPack, DestinyLegendaryCardBox,
    GhostPack, KorvanePack, FantasyRPGPack, CatJobPack, SaltvanePack, SaltvaneBWPack, SaltvaneJPPack,
    Max);

// A kind of placeable object, in three runs that each close with an end mark.
MG_ENUM(EPlacedObjectIndex,
    None = -1,

    MainCounter, SmallShelf, MediumShelf, LargeShelf, SmallTable, LongTable, VendingMachine, SmallRack, MediumTable,
    GiantShelf, SHELFMAX,

    Statue_PiggyA = 3000, Statue_PiggyB, Statue_PiggyC, Statue_PiggyD,
    TapBooster, CustomerBuyingPowerBooster, CustomerBuyAmountBooster, PackStorage,
    Statue_StarfishA, Statue_StarfishB, Statue_StarfishC, Statue_StarfishD,
    Statue_GolemA, Statue_GolemB, Statue_GolemC, Statue_GolemD,
    Statue_BatA, Statue_BatB, Statue_BatC, Statue_BatD, SellCardDisplay, BOOSTERMAX,

    Builder = 10000, TrashCan, Plant, OrangeLamp, WhiteLamp, RoundLeafPlant, GreenPlant, YellowPlant, PinkPlant,
    BushyPlant, WaterDispenser, SnackMachine, RedBeanBag, BeigeArmChair, OrangeArmChair, GamingStation, Bonsai,
    BambooPot, StoneLantern, KatanaDisplay, ArcadeMachine, ArcadeClaw, EarlyPlayerTrophy, LuckyCatStatue, DECOMAX);

MG_ENUM(EPlacedObjectType, None = -1, Shelf, Deco, Booster);

// Where around an object customers stand to browse it.
MG_ENUM(EPlacedObjectInterestAreaType, None, FrontOnly, FrontBack, SurroundCircle, SurroundCross);

MG_ENUM(EBoosterEffect,
    None, IncreasePrice, IncreaseTapPower, IncreaseCustomerSpendLimit, IncreaseCustomerBuyLimit, PackStorageLimit,
    SellCardLimit);

MG_ENUM(ERestockerType, None, Bike, Van, Truck, BigTruck, Helicopter, Max);

MG_ENUM(ECustomerType,
    None = -1, Peasant, AverageJoe, Shark, Whale, Collector, SuperCollector, UltimateCollector, LegendCollector, MAX);

// clang-format on

}  // namespace mg
