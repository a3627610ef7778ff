/*
 * Builds the nodes of a card front in one of two layouts, and leaves the card's own sprites and
 * texts to Show. BuildWindow and BuildFullScene both set the fields for the scene, the glow mask,
 * the foil and the monster, so the rest of the class can work on either. The choice is made here
 * by m_IsNestedFullArt, which must keep its value afterwards, since Show arranges the card by the
 * same flag.
 */
#include "cards/face/CardFace.h"

namespace mg {
namespace {

using namespace kit;
using namespace card;

// Where the fronts leave room for the picture.
constexpr Insets kWindow{40, 108, 40, 164};
constexpr float kWindowRadius = 22;

Widget<UIImage> AsMask(Widget<UIImage> image) {
    image->GetRect().m_MasksChildren = true;
    image->GetRect().m_ShowMaskGraphic = false;
    return image;
}

Widget<UIImage> Window(Parent parent) { return AsMask(Shape(parent, kWhite, kWindowRadius).At(Anchor::Fill, kWindow)); }

}  // namespace

void CardFace::Build() {
    Box(UIRect::Of(GetNode())).At(Anchor::Fill);
    m_CardBGImage = Print(GetNode()).Named("Front");
    m_IsNestedFullArt ? BuildFullScene() : BuildWindow();

    // The glow hangs from the glow mask and the glint from the monster image, so the layout must
    // have been built by now.
    m_LegendGlow = Group(m_MonsterGlowMask->GetNode());
    LegendGlow(m_LegendGlow);
    m_MonsterMaskImage = Print(m_MonsterImage->GetNode()).Tint(kWhite.WithAlpha(0.55f));
    m_CardBorderImage = Print(GetNode()).Named("Border");
    m_BorderGlintImage = Print(GetNode());
    for (UIImage* image : {m_MonsterMaskImage, m_BorderGlintImage}) AddGlint(*image);
    BuildLettering();
}

// Two windows of the same size lie one over the other: the lower holds the scene and the glow, the
// upper the monster, with the foil between them.
void CardFace::BuildWindow() {
    auto scene = Window(GetNode());
    m_MonsterGlowMask = scene;
    // The negative margins make the scene larger than its window, and the mask cuts off the
    // overhang.
    m_FullArtBGImage = Print(scene).Margin({0, -84, 0, -76});
    m_CardFoilMaskImage = Foil(GetNode()).Named("Foil");
    auto window = Window(GetNode());
    m_MonsterMask = window;
    m_MonsterImage = Icon(window, 404).At(Anchor::Top, {0, 8}).Named("Art");
}

// The three masks get no sprite yet; ApplyFullArtSetting gives them that of the card's front.
void CardFace::BuildFullScene() {
    auto scene = AsMask(Print(GetNode()));
    m_FullArtBGImageMask = scene;
    m_FullArtBGImage = Print(scene);
    m_MonsterGlowMask = AsMask(Print(GetNode()));
    m_CardFoilMaskImage = Foil(GetNode()).Named("Foil");
    auto whole = AsMask(Print(GetNode()));
    m_MonsterMask = whole;
    m_MonsterImage = Icon(whole, 490).At(Anchor::Top, {0, 100}).Named("Art");
}

void CardFace::BuildLettering() {
    auto heading = Row(GetNode(), {.gap = 6}).At(Anchor::TopEdge, {48, 30, 36, 0}).Height(76);
    m_MonsterNameText = Lettering(heading, 52).Grow().Height(70).AlignLeft();
    m_RarityImage = Icon(heading, 72);

    // White, because ShowEdition tints it with the edition's color.
    auto ribbon = Shape(GetNode(), kWhite, kRound).At(Anchor::Bottom, {0, 146});
    AsRow(ribbon.GetNode(), {.padding = {24, 0}}).Height(46).MaxWidth(380);
    ribbon->m_Shape = UIShape{.radius = kRound, .borderWidth = 4, .bottomTint = {0.8f, 0.8f, 0.8f}};
    m_EditionRibbon = ribbon;
    m_FirstEditionText = Lettering(ribbon, 30);

    m_Stats.Build(Row(GetNode(), {.gap = 5}).At(Anchor::BottomEdge, {36, 86}));

    auto footer = Row(GetNode(), {.gap = 10}).At(Anchor::BottomEdge, {48, 30}).Height(54);
    m_NumberText = Lettering(footer, 26);
    m_RarityText = Lettering(footer, 30).Grow().Height(44).AlignLeft();
    m_FameText = FameTag(footer);
    auto crown = Icon(footer, "icons/crown", 48);
    m_ChampionText = Lettering(footer, 30).Outlined(Palette::Coins);
    m_ChampionText->SetText("Champion"_t);
    m_ChampionCardEnableObjectList = {crown, &m_ChampionText->GetNode()};
}

}  // namespace mg
