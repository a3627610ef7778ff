/*
 * Builds a fixed box with a content node inside it, and lets Show fill and reveal that content.
 * Only the content is switched on and off, and switching it on starts the landing.
 */
#include "cards/packs/PrizeCard.h"

#include "cards/face/CardUI.h"
#include "cards/packs/RevealEffects.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"

namespace mg {
namespace {

constexpr float kSmallestBadgeFont = 30;

// Built once and shared by all places.
const AnimationClip& Landing() {
    static const auto clip = AnimationClip("Landing")
                                 .Alpha("", {{0, 0}, {0.08f, 1}})
                                 .Scale("", {{0, 1.7f}, {0.16f, 0.94f, Ease::InQuad}, {0.3f, 1, Ease::OutBack}})
                                 .Rotation("", {{0, {0, 0, 12}}, {0.2f, 0}});
    return clip;
}

}  // namespace

void PrizeCard::Build() {
    using namespace kit;
    Box(UIRect::Of(GetNode())).Size(m_Width, m_Width * CardUI::kAspect);
    auto content = Group(GetNode()).Hidden();
    content.GetNode().Add<Animation>(Landing()).PlayOnEnable();
    m_Content = content;

    // The glow grows with the card: at a width of 200 it is 14 wide and reaches 7 past each edge.
    const float haloWidth = 6 + m_Width * 0.04f;
    m_Halo = Shape(content, kWhite, haloWidth * 2).At(Anchor::Fill, -haloWidth / 2);
    m_Halo->m_Shape->softness = haloWidth;
    m_Card = Make<CardUI>(content, "Card", m_Width);
    // Below a width of about 273 the floor of 30 takes over, so the badge stays readable on small
    // cards.
    const float badgeFont = std::max(kSmallestBadgeFont, m_Width * 0.11f);
    m_NewCardGrp = reveal::NewBadge(content, badgeFont).At(Anchor::Top, {0, -badgeFont * 1.1f, 0, 0}).MaxWidth(m_Width);
}

// The landing plays only when the content was hidden before, so call Hide first to see it again.
void PrizeCard::Show(const CardData& card) {
    m_Content->SetActive(true);
    m_Card->SetCardUI(card);
    m_Halo->SetEnabled(reveal::FanfareOf(card) != reveal::Fanfare::None);
    m_Halo->m_Color = reveal::LightOf(card);
    m_NewCardGrp->SetActive(card.isNew);
}

}  // namespace mg
