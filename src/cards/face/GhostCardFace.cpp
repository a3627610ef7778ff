/*
 * Builds a ghost front with both backgrounds in place, so that SetIsBlack only has to switch which
 * one shows. Show fills in the monster and the card's fame and foil, and leaves the background
 * alone; a new face is white until SetIsBlack is called. The picture comes straight from
 * InventoryBase, without the loading placeholder that CardUI uses for its other cards.
 */
#include "cards/face/GhostCardFace.h"

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "engine/render/Sprite.h"

namespace mg {

void GhostCardFace::Build() {
    using namespace kit;
    using namespace card;
    auto sheet = Box(UIRect::Of(GetNode())).At(Anchor::Fill);
    m_WhiteGrp = Print(sheet, "cards/ghost/White").Named("WhiteGhost");
    m_BlackGrp = Print(sheet, "cards/ghost/Black").Named("BlackGhost").Hidden();
    auto foil = Foil(sheet).Named("Foil");
    foil->m_Sprite = Sprites::Get("cards/foil/Ghost");
    m_FoilGrp = foil;

    auto art = Icon(sheet, 470).At(Anchor::Top, {0, 96}).Named("Art");
    m_MonsterImage = art;
    m_MonsterMaskImage = Print(art);
    AddGlint(*m_MonsterMaskImage);

    m_MonsterNameText = Lettering(sheet, 54).At(Anchor::TopEdge, {72, 34}).Height(72);
    m_Stats.Build(Row(sheet, {.gap = 5}).At(Anchor::BottomEdge, {36, 86}));
    m_FameText = FameTag(Row(sheet).At(Anchor::Bottom, {0, 28}));
}

void GhostCardFace::Show(const CardData& card, const MonsterData& monster) {
    m_MonsterNameText->SetText(monster.Name);
    m_Stats.Show(monster.BaseStats);
    m_FameText->SetText(GroupDigits(CPlayerData::GetCardFameAmount(card)));
    m_MonsterImage->m_Sprite = m_MonsterMaskImage->m_Sprite =
        InventoryBase::GetMonsterGhostIconSprite(monster.MonsterType);
    // A foil card needs both: the rainbow over the sheet and the glint on the monster.
    m_FoilGrp->SetActive(card.isFoil);
    m_MonsterMaskImage->SetEnabled(card.isFoil);
}

void GhostCardFace::SetIsBlack(bool isBlack) {
    m_BlackGrp->SetActive(isBlack);
    m_WhiteGrp->SetActive(!isBlack);
}

}  // namespace mg
