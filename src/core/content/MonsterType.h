#pragma once

// The subject of a card. The values are saved and the names form the keys of the card art, so neither ever changes.

#include "engine/base/Enum.h"

namespace mg {

// Four runs, each closed by an end mark: base monsters, robots, fantasy figures and cats at work. A card whose value is
// negative is a special card.
// clang-format off
MG_ENUM(EMonsterType,
    EarlyPlayer = -1, None = 0,

    PiggyA, PiggyB, PiggyC, PiggyD, FoxA, FoxB, FoxC, FoxD, GolemA, GolemB, GolemC, GolemD, TreeA, TreeB, TreeC,
    TreeD, StarfishA, StarfishB, StarfishC, StarfishD, ShellyA, ShellyB, ShellyC, ShellyD, BugA, BugB, BugC, BugD,
    BatA, BatB, BatC, BatD, Skull, Beetle, Bear, Jellyfish, Wisp, MummyMan, FlowerA, FlowerB, FlowerC, FlowerD,
    WeirdBirdA, FireSpirit, Angez, Mosquito, HydraA, HydraB, HydraC, HydraD, DragonFire, DragonEarth, DragonWater,
    DragonThunder, Turtle, FireWolfA, FireWolfB, FireWolfC, FireWolfD, FishA, FishB, FishC, FishD, HalloweenA,
    HalloweenB, HalloweenC, HalloweenD, TronA, TronB, TronC, TronD, LobsterA, LobsterB, LobsterC, LobsterD,
    FireBirdA, FireBirdB, FireBirdC, SerpentA, SerpentB, SerpentC, CloudA, CloudB, CloudC, EmeraldA, EmeraldB,
    EmeraldC, Crystalmon, ElecDragon, CrabA, CrabB, FireUmbrellaDragon, Lanternmon, SeedBugA, SeedBugB, SeedBugC,
    NinjaBirdA, NinjaBirdB, NinjaBirdC, NinjaBirdD, NinjaCrowC, NinjaCrowD, MuffinTreeA, MuffinTreeB, MuffinTreeC,
    SharkFishA, SharkFishB, SharkFishC, FireGeckoA, FireGeckoB, EarthDino, SlimeA, SlimeB, SlimeC, SlimeD,
    SeahorseA, SeahorseB, SeahorseC, SeahorseD, FireChickenA, FireChickenB, MAX,

    START_KORVANE = -1000, Alpha = 1000, Beta, Gamma, Ronin, Bumblebee, Orca, Garuda, Viper, Blitz, Cylops, Kabuto,
    Minotaur, Spectre, Wolf, Bolt, Hawk, Cyber, Space, Hangar, Arena, UndergroundDark, UndergroundLight, RoninBoss,
    OrcaBoss, GarudaBoss, ViperBoss, Max, Shockwave, Tremor, Rhino, RoninArt, GarudaArt, MaxArt, MinotaurArt,
    WolfArt, SkullArt, OrcaAlt, GarudaAlt, ViperAlt, KabutoAlt, Neon, Pulse, Raptor, AncientHammer, ArcMissile, Axe,
    BarrageMissle, BarrelHammer, BattleChip, BoxingGlove, ChainGun, ChillMissile, ColdShoulder, CrescentClaw,
    CrescentMachete, CrimsonWheel, CryoBlaster, Drill, DualMissile, ElecBroadsword, ElectricChainsaw, ElectricSpike,
    EnergyShield, FanBlade, FeatherBlade, FireAxe, FireBroadsword, FireKatana, FireRocket, FireShield, FireTwinAxe,
    Flamethrower, FreezeBomb, GigaBlade, GigaCannon, GreatCleaver, HeatKnife, HeatMissile, IceBroadsword, IceMortar,
    IcePike, IceSpinner, IceTwinSpear, InfernoBoost, IronBall, JetBurner, Katana, KnightShield, KnightSword,
    LightSaber, LionShield, MagneticCoil, MaulerMace, MegavoltBeam, MiniMissile, MissileCannon, MoonlightBlade,
    MorningStar, Mortar, PulseCannon, RailCannon, Ravager, RocketMissile, RollerSpike, ShurikenBlade, SonicBlaster,
    SpikeBall, SpikedWarhammer, Sword, ThorHammer, Thunderblade, ThunderTwinBlade, WingBooster, MAX_KORVANE,

    START_FANTASYRPG = -2000, Archer = 2000, ArmoredSlime, AxeWarrior, Basilisk, Blacksmith, CatMage, CatPirate1,
    CatThief, Cook, DarkKnight, Dragon, DragonKnight, EldritchCreature, Farmer, Fencer, Florist, GoblinMage,
    GoblinThief, GoblinWarrior, Golem, Grandma, Harpy1, Harpy2, InkKnight, Jester1, Jester2, King, Knight, Lamia,
    Mage, Mimic1, Mimic2, MushroomMonster, Noble1, Noble2, Peasant1, Peasant2, Phoenix, Queen, Reaper, Schoolboy1,
    SchoolBoy2, Slime, Snake, Traveller, TreeMonster, Vampire, Witch, Wizard, WolfFantasy, MAX_FANTASYRPG,

    START_CATJOB = -3000, EX0Teacher = 3000, EX0Detective, EX0Woodworker, EX0Plumber, EX0Electrician, EX0Soldier,
    EX0General, EX0Police, EX0Fireman, EX0Farmer, EX0Architect, EX0Construction, EX0Bodybuilder, EX0Archer,
    EX0Explorer, EX0Hiker, EX0Programmer, EX0Librarian, EX0Laundry, EX0Racer, EX0Florist, EX0Geologist, EX0Gamer,
    EX0Maid, EX0Barber, EX0Bartender, EX0Bouncer, EX0Composer, EX0Director, EX0Investor, EX0Singer, EX0Musician,
    EX0Artist, EX0Photographer, EX0Lawyer, EX0Janitor, EX0Psychic, EX0Astronaut, EX0Scout, EX0Pirate, MAX_CATJOB);
// clang-format on

}  // namespace mg
