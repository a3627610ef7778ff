/*
 * Makes the widgets that the card layouts have in common, and the moving materials that give foil
 * and legendary cards their shine. Each shine material is a static inside its function: it is made
 * on the first call, with its texture looked up then, and later calls share it. A change to one,
 * such as the offset that LegendCardGlowTexturePanner sets, therefore shows on all cards that use
 * it.
 */
#include "cards/face/CardParts.h"

#include "core/content/MonsterData.h"
#include "engine/render/Sprite.h"

namespace mg::card {
namespace {

using namespace kit;

constexpr Color kChipColor = Color::Hex(0x1C1833, 0.6f);

std::shared_ptr<UIMaterial> MakeMaterial(std::string_view texture, UIMaterial material) {
    material.texture = Sprites::Get(texture);
    return std::make_shared<UIMaterial>(material);
}

}  // namespace

Widget<UIImage> Print(Parent parent, std::string_view sprite) {
    auto image = Widget(parent->AddChild().Add<UIImage>()).At(Anchor::Fill);
    image->m_Sprite = Sprites::Get(sprite);
    return image;
}

Widget<UIText> Lettering(Parent parent, float size) { return Label(parent).FontSize(size).OneLine().Outlined(); }

// Returns the text and not the tag; CardFace reaches the whole tag, to hide or move it, as the
// text's parent.
Widget<UIText> FameTag(Parent parent) {
    auto tag = Row(parent, {.gap = 4}).Named("Fame");
    Icon(tag, "icons/fame", 50);
    return Lettering(tag, 44);
}

// The icons must stand in the order in which Show lists the values. Chip relies on each text being
// a direct child of its chip.
void StatRow::Build(Parent row) {
    constexpr std::array kIcons{"cards/stat/Strength", "cards/stat/Vitality", "cards/stat/Spirit", "cards/stat/Magic"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto chip = Pill(Row(row, {.gap = 2, .padding = {5, 0, 9, 0}}), kChipColor).MinSize(101, 54);
        Icon(chip, kIcons[i], 42);
        texts[i] = Label(chip).FontSize(34).OneLine().Tint(kWhite);
    }
}

void StatRow::Show(const Stats& stats) const {
    const std::array values{stats.Strength, stats.Vitality, stats.Spirit, stats.Magic};
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->SetText(GroupDigits(values[i]));
}

Widget<UIImage> Foil(Parent parent) {
    static const auto rainbow = MakeMaterial("cards/shine/rainbow", {.speed = {-0.12f, 0.04f}, .tiling = {0.7f, 1}});
    auto foil = Print(parent);
    foil->m_Material = rainbow;
    return foil;
}

void AddGlint(UIImage& image) {
    static const auto glint =
        MakeMaterial("cards/shine/glint", {.speed = {-0.36f, 0}, .tiling = {0.3f, 1}, .additive = true});
    image.m_Material = glint;
}

void LegendGlow(Parent parent) {
    for (const int layer : {0, 1}) Shape(parent, kWhite).At(Anchor::Fill)->m_Material = LegendGlowMaterial(layer);
}

const std::shared_ptr<UIMaterial>& LegendGlowMaterial(int layer) {
    static const std::array materials{MakeMaterial("cards/shine/motes", {.tiling = Vec2(1.6f), .additive = true}),
                                      MakeMaterial("cards/shine/motes", {.tiling = Vec2(0.9f), .additive = true})};
    // Only 0 and 1 are valid; at() throws on anything else.
    return materials.at(layer);
}

}  // namespace mg::card
