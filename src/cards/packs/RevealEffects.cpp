/*
 * Assembles the effects from widgets, particle systems and short clips, and decides from a card's
 * data which fanfare and colour it gets. Most effects hang on a bare point in the parent's middle,
 * so hiding or moving that one node takes all its parts along. Clips are set to play on enable,
 * which makes showing the node the trigger.
 */
#include "cards/packs/RevealEffects.h"

#include "core/content/InventoryBase.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace mg::reveal {
namespace {

using namespace kit;

constexpr Color kPlainLight = Color::Hex(0xDCD6FF);

std::vector<Color> Rainbow() { return {Palette::Coins, Palette::Gems, Palette::Fame, Color::Hex(0x8CF08C), kWhite}; }

// A card without monster data counts as Common, so its border or foil can still earn it a fanfare.
ERarity RarityOf(const CardData& card) {
    const MonsterData* monster = InventoryBase::GetMonsterData(card.monsterType);
    return monster ? monster->Rarity : ERarity::Common;
}

Box Point(Parent parent) { return Stack(parent).At(Anchor::Center); }

// The sprite argument replaces any sprite set in the options.
Box Sparks(Parent parent, ParticleOptions options, std::string_view sprite = "icons/sparkle") {
    auto point = Point(parent);
    options.sprite = Sprites::Get(sprite);
    point.GetNode().Add<ParticleSystem>(std::move(options));
    return point;
}

void PlayWhenShown(Node& node, const AnimationClip& clip) { node.Add<Animation>(clip).PlayOnEnable(); }

}  // namespace

// Tested from the top down, so a card's best trait decides and traits don't add up: a Rare card
// with a Gold border is Big, and foil lifts a Legendary no further than Grand. The comparisons
// with >= rely on the order of the rarities and borders.
Fanfare FanfareOf(const CardData& card) {
    const ERarity rarity = RarityOf(card);
    if (rarity >= ERarity::Legendary || card.borderType >= ECardBorderType::EX) return Fanfare::Grand;
    if (rarity == ERarity::Epic || card.borderType == ECardBorderType::Gold || card.isFoil) return Fanfare::Big;
    return rarity == ERarity::Rare || card.borderType == ECardBorderType::Silver ? Fanfare::Small : Fanfare::None;
}

// Rarity comes first, softened with some white. Only Common cards are judged by their fanfare: a
// foil one shines in the coin colour, while one with a Silver border is merely Small and keeps the
// plain light.
Color LightOf(const CardData& card) {
    const ERarity rarity = RarityOf(card);
    if (rarity != ERarity::Common) return GameContent::Get().cards.GetRarityColor(rarity).Mixed(kWhite, 0.2f);
    return FanfareOf(card) >= Fanfare::Big ? Palette::Coins : kPlainLight;
}

Widget<UIImage> Glow(Parent parent, float size, Color color) {
    return Icon(parent, "cards/reveal/glow", size).At(Anchor::Center).Tint(color);
}

// The glow and the second wheel scale with the size: for 2100 they are 1680 and 1575. The wheels
// differ in speed as well as direction, so the pattern keeps changing.
Box Rays(Parent parent, float size, Color color) {
    auto rays = Point(parent);
    Glow(rays, size * 0.8f, color);
    Icon(rays, "cards/reveal/rays", size).At(Anchor::Center).Tint(color).GetNode().Add<Spin>(12.f);
    Icon(rays, "cards/reveal/rays", size * 0.75f).At(Anchor::Center).Tint(color).GetNode().Add<Spin>(-7.f);
    return rays;
}

// Replaces the colour of each image below the node, alpha included. It suits effects of a single
// tint such as Rays; on an Explosion it would colour the white flash too.
void Recolor(Node& rays, Color color) {
    for (UIImage* image : rays.GetAllInChildren<UIImage>()) image->m_Color = color;
}

// The bloom acts on the point itself, so the rays and the glitter fade in and grow as one.
Box FoilGlow(Parent parent, float size) {
    static const auto bloom =
        AnimationClip("Bloom").Alpha("", {{0, 0}, {0.3f, 1}}).Scale("", {{0, 0.5f}, {0.5f, 1, Ease::OutBack}});
    auto glow = Point(parent).Named("FoilGlow");
    Icon(glow, "cards/reveal/rainbow", size).At(Anchor::Center).GetNode().Add<Spin>(-24.f);
    Glitter(glow, Vec2(size * 0.65f));
    PlayWhenShown(glow.GetNode(), bloom);
    return glow;
}

// The burst puts specks on the screen at once. After that 7 a second, living about 3 seconds on
// average, keep some 21 in the air.
Box Stardust(Parent parent) {
    return Sparks(parent, {.burst = 14,
                           .rate = 7,
                           .lifetime = {2, 4},
                           .speed = {20, 70},
                           .size = {14, 40},
                           .spread = 20,
                           .area = {720, 1100, 0},
                           .spin = 40,
                           .colors = {kPlainLight.WithAlpha(0.6f)}});
}

// The particle system takes its area as a distance from the middle, hence the half: a pack of 612
// by 952 becomes {306, 476, 0}.
Box Glitter(Parent parent, Vec2 area) {
    return Sparks(parent, {.rate = 22,
                           .lifetime = {0.5f, 1.1f},
                           .speed = {10, 60},
                           .size = {30, 84},
                           .endScale = 0,
                           .area = Vec3(area / 2.f, 0),
                           .spin = 90,
                           .colors = Rainbow()});
}

// The clip finds its parts by the names "Flash" and "Ring" given below. Both have faded by 0.5,
// while sparks live up to 1.3, so hiding the node earlier cuts them off. The colour is listed
// twice against one white to tip the sparks towards it.
Box Explosion(Parent parent, int sparks, Color color) {
    static const auto blast = AnimationClip("Blast")
                                  .Scale("Flash", {{0, 0.3f}, {0.35f, 1.3f, Ease::OutCubic}})
                                  .Alpha("Flash", {{0, 0.9f}, {0.4f, 0}})
                                  .Scale("Ring", {{0, 0.2f}, {0.55f, 1.5f, Ease::OutCubic}})
                                  .Alpha("Ring", {{0, 1}, {0.5f, 0}});
    auto explosion = Point(parent);
    Glow(explosion, 1300, kWhite).Named("Flash");
    Icon(explosion, "cards/reveal/ring", 1000).At(Anchor::Center).Tint(color).Named("Ring");
    Sparks(explosion, {.burst = sparks,
                       .lifetime = {0.6f, 1.3f},
                       .speed = {900, 2400},
                       .size = {40, 104},
                       .gravity = 500,
                       .drag = 2.6f,
                       .spin = 260,
                       .colors = {color, color, kWhite}});
    PlayWhenShown(explosion.GetNode(), blast);
    return explosion;
}

// A single burst without a rate, so each showing throws the confetti once.
Box Confetti(Parent parent) {
    return Sparks(parent,
                  {.burst = 90,
                   .lifetime = {1.4f, 2.4f},
                   .speed = {900, 2600},
                   .size = {28, 52},
                   .endScale = 0.8f,
                   .spread = 55,
                   .area = {240, 60, 0},
                   .gravity = 1500,
                   .drag = 1.8f,
                   .spin = 540,
                   .colors = Rainbow()},
                  "cards/reveal/confetti");
}

// Has no clip and no burst: it sheds sparks for as long as it is shown, and someone else has to
// move and hide it.
Box SparkTrail(Parent parent) {
    auto trail = Point(parent);
    Glow(trail, 300, Palette::Coins);
    Icon(trail, "icons/sparkle", 204).At(Anchor::Center).GetNode().Add<Spin>(420.f);
    Sparks(trail, {.rate = 90,
                   .lifetime = {0.2f, 0.5f},
                   .speed = {60, 300},
                   .size = {20, 48},
                   .colors = {kWhite},
                   .trail = true});
    return trail;
}

// Padding and border are shares of the font size, so the badge keeps its proportions: at 84 the
// border is 8.4 wide.
Box NewBadge(Parent parent, float fontSize) {
    auto badge = Row(parent, {.padding = {fontSize * 0.36f, fontSize * 0.08f}}).Named("NewBadge");
    Backdrop(badge, Palette::Danger, kRound)->m_Shape->borderWidth = fontSize * 0.1f;
    Label(badge, "NEW"_t).FontSize(fontSize).Tint(kWhite).OneLine();
    return badge;
}

// Effects start on becoming active, so one that is already shown has to be switched off first. The
// node is left shown.
void Replay(Node& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace mg::reveal
