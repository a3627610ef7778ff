/*
 * Builds a full-screen view of one card, which Show fills afresh for each card. The view keeps
 * neither a list nor an index: its arrows only report a direction through m_OnStep, and the owner
 * of the list answers by calling Show with the neighbouring card. The dimmer and the close button
 * both end in Close, which hides the node but leaves the last card's contents in place.
 */
#include "cards/packs/CardCloseUp.h"

#include "cards/face/CardUI.h"
#include "cards/packs/CardTypeLabel.h"
#include "cards/packs/RevealEffects.h"
#include "core/audio/SoundManager.h"
#include "core/ui/kit/Kit.h"

namespace mg {

void CardCloseUp::Build() {
    using namespace kit;
    Dimmer(GetNode()).Tint(Palette::Dim.WithAlpha(1)).GetNode().Add<UIButton>().m_OnClick = [this] { Close(); };
    auto area = SafeArea(GetNode());
    auto column = Column(area, {.gap = 48, .align = Align::Center});

    auto holder = Stack(column);
    holder.GetNode().Add<PopIn>();
    m_Holder = holder;
    m_Rays = reveal::Rays(holder, 2100, kWhite);
    m_ViewCardDimensionGlow = reveal::FoilGlow(holder, 1900);
    m_ViewCard = Make<CardUI>(holder, "ViewCard", 816.f);
    m_NewCardGrp = reveal::NewBadge(holder, 64).At(Anchor::Top, {0, -64, 0, 0});

    m_ViewCardTypeText = Make<CardTypeLabel>(column, "CardType", 0.f).Width(960);
    auto arrows = Row(column, {.gap = 24});
    IconButton(
        arrows, "icons/left", ButtonStyle::Neutral, [this] { m_OnStep(true); }, 144)
        .Named("PreviousCard");
    m_PositionText = Label(arrows, TextStyle::Heading).Outlined().OneLine().Width(264);
    IconButton(
        arrows, "icons/right", ButtonStyle::Neutral, [this] { m_OnStep(false); }, 144)
        .Named("NextCard");
    CloseButton(area, [this] { Close(); }).At(Anchor::TopRight, 48);
}

void CardCloseUp::Show(const CardData& card, int index, int count) {
    GetNode().SetActive(true);
    reveal::Replay(*m_Holder);
    m_ViewCard->SetCardUI(card);
    reveal::Recolor(*m_Rays, reveal::LightOf(card).WithAlpha(0.4f));
    m_ViewCardDimensionGlow->SetActive(card.isFoil);
    m_NewCardGrp->SetActive(card.isNew);
    m_ViewCardTypeText->Show(card);
    // The index counts from zero and the text from one, so index 3 of 8 cards reads "4/8".
    m_PositionText->SetText(fmt::format("{}/{}", index + 1, count));
}

void CardCloseUp::Close() {
    // The opening screen's back-button handler calls this whether or not a card is in view, so a
    // hidden close-up must return here without the closing sound.
    if (!GetNode().IsActiveSelf()) return;
    GetNode().SetActive(false);
    SoundManager::GenericMenuClose();
}

}  // namespace mg
