/*
 * Plays out one pack on the stage, from the sealed wrapper to its last card. ShowPack resets
 * everything, TearPack swaps the whole wrapper for its two halves, and TurnCard and PutCardAway
 * then work on one card at a time by index. The effects around a turned card grow with its
 * fanfare, and EndFanfare clears the lasting ones before the next card.
 */
#include "cards/packs/PackStage.h"

#include "cards/face/CardOpeningVFX.h"
#include "cards/face/CardUI.h"
#include "cards/packs/CardTypeLabel.h"
#include "cards/packs/RevealEffects.h"
#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "engine/anim/Animation.h"

namespace mg {
namespace {

constexpr float kFoilGlowDelay = 0.7f;
constexpr float kFaintRaysAlpha = 0.45f, kBrightRaysAlpha = 0.85f;
constexpr float kJingleVolume = 0.5f;

}  // namespace

void PackStage::ShowPack(ECollectionPackType packType, bool isFoilPack, std::span<const CardData> cards) {
    const CollectionPackImageSprite& sprites = InventoryBase::GetCollectedPackSprite(packType);
    m_PackImageFull->m_Sprite = sprites.fullSprite;
    m_PackImageTop->m_Sprite = sprites.topSprite;
    m_PackImageBtm->m_Sprite = sprites.bottomSprite;
    for (Node* shown : {m_PackImage, &m_PackImageFull->GetNode(), m_TapImage}) shown->SetActive(true);
    for (UIImage* half : {m_PackImageTop, m_PackImageBtm}) half->GetNode().SetActive(false);
    for (Node* overlay : m_FoilList) overlay->SetActive(isFoilPack);
    m_PackAnim->Replay("PackDefaultAnim");
    m_OpeningVFX->Init();
    EndFanfare();
    // EndFanfare leaves these two alone, so they are switched off here to keep them from carrying
    // over to the next pack.
    for (Node* effect : {m_RareCardExplosion, m_Confetti}) effect->SetActive(false);

    for (std::size_t i = 0; i < m_CardList.size(); ++i) {
        // Places beyond the cards of this pack are hidden and keep their old card data.
        m_CardAnimList[i]->GetNode().SetActive(i < cards.size());
        if (i >= cards.size()) continue;
        m_CardList[i]->SetCardUI(cards[i]);
        m_CardAnimList[i]->Replay("CardDefaultAnim");
    }
}

void PackStage::TearPack() {
    m_PackImageFull->GetNode().SetActive(false);
    m_TapImage->SetActive(false);
    for (UIImage* half : {m_PackImageTop, m_PackImageBtm}) half->GetNode().SetActive(true);
    m_PackAnim->Play("PackOpenAnim");
}

void PackStage::TurnCard(int index) {
    const CardData& card = m_CardList.at(index)->GetCardData();
    m_NewCardGrp->SetActive(card.isNew);
    m_CardAnimList[index]->Play("CardFlipAnim");
    m_CardTypeText->Show(card);
    // EndFanfare stops this timer, so a card put away within 0.7 seconds doesn't light up the glow
    // over the next one.
    if (card.isFoil) m_FoilCardGlowDelay = After(kFoilGlowDelay, [this] { m_FoilCardGlow->SetActive(true); });
}

void PackStage::PutCardAway(int index) {
    // The torn wrapper goes away with the first card; for later cards it is already hidden.
    m_PackImage->SetActive(false);
    m_CardAnimList.at(index)->Play("CardExitAnim");
    EndFanfare();
}

// The effects add up and rely on the order Small, Big, Grand. Small gives faint rays; Big gives
// brighter rays, a burst and a jingle; Grand changes the jingle and adds confetti and a shake.
void PackStage::PlayFanfare(const CardData& card) {
    using enum reveal::Fanfare;
    const reveal::Fanfare fanfare = reveal::FanfareOf(card);
    if (fanfare >= Small) {
        reveal::Recolor(*m_CardRays,
                        reveal::LightOf(card).WithAlpha(fanfare == Small ? kFaintRaysAlpha : kBrightRaysAlpha));
        m_CardRays->SetActive(true);
    }
    if (fanfare >= Big) {
        reveal::Replay(*m_RareCardExplosion);
        SoundManager::PlayAudio(fanfare == Grand ? "SFX_PercStarJingle3" : "SFX_PercStarJingle1", kJingleVolume);
    }
    if (fanfare == Grand) {
        reveal::Replay(*m_Confetti);
        m_ShakeAnim->Replay();
    }
}

void PackStage::EndFanfare() {
    m_FoilCardGlowDelay.Stop();
    for (Node* part : {m_NewCardGrp, &m_CardTypeText->GetNode(), m_FoilCardGlow, m_CardRays}) part->SetActive(false);
}

}  // namespace mg
