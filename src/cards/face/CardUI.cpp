/*
 * Chooses the layout that suits a card, builds it if this view has not used it yet, fills it and
 * hides the others. SetCardUI serves both new cards and retries: when a picture is missing,
 * ArtOrPlaceholder puts up the loading picture and listens for the completion event, whose handler
 * runs SetCardUI again on the stored card. Whether the front or the back shows is a separate
 * matter, left to SetIsUnlocked.
 */
#include "cards/face/CardUI.h"

#include "cards/art/LoadStreamTexture.h"
#include "cards/face/CardFace.h"
#include "cards/face/GhostCardFace.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "core/flow/CGameManager.h"

namespace mg {
namespace {

// Relies on the enum's order, where the special types come before None.
bool IsSpecial(const CardData& card) { return card.monsterType < EMonsterType::None; }

// A special card has no expansion, and takes the first one's back.
const Sprite* BackOf(const CardData& card) {
    return GameContent::Get().cards.GetCardBackSprite(std::max(card.expansionType, ECardExpansionType::Quellith));
}

}  // namespace

void CardUI::Build() {
    using namespace kit;
    m_Sheet = Stack(GetNode()).Size(card::kSheet.x, card::kSheet.y).At(Anchor::Center);
    m_CardFront = Group(m_Sheet).Named("CardFront");
    m_CardBackImage = card::Print(m_Sheet).Named("CardBack").Hidden();
    m_CardBackImage->m_Sprite = BackOf(m_CardData);
    SetWidth(m_Width);
}

void CardUI::SetWidth(float width) {
    m_Width = width;
    // At a width of 240 the view is 240 by 336 and the sheet is scaled by 0.48, which brings its
    // 500 by 700 to the same size. This works because kAspect equals 700 / 500.
    UIRect::Of(GetNode()).SetSize({width, width * kAspect});
    m_Sheet->SetLocalScale(width / card::kSheet.x);
}

void CardUI::OnEnable() {
    // The picture may have come while the view was hidden, and a failed download gets another try.
    if (m_IsMissingArt) SetCardUI(m_CardData);
}

// m_IsMissingArt stays set, and so OnEnable can make up for an event missed while hidden.
void CardUI::OnDisable() { CEventManager::RemoveListeners(this); }

void CardUI::SetIsUnlocked(bool isUnlocked) {
    m_IsUnlocked = isUnlocked;
    m_CardFront->SetActive(isUnlocked);
    m_CardBackImage->GetNode().SetActive(!isUnlocked);
}

void CardUI::SetCardUI(const CardData& cardData) {
    m_CardData = cardData;
    // Cleared here because the ghost layout and an unknown monster don't go through
    // ArtOrPlaceholder, and would keep the last card's value.
    m_IsMissingArt = false;
    m_CardBackImage->m_Sprite = BackOf(cardData);
    if (IsSpecial(cardData)) return SetSpecialCardUI();

    const MonsterData* monster = InventoryBase::GetMonsterData(cardData.monsterType);
    // The front is not among its own children, so this hides every layout and leaves the front
    // blank.
    if (!monster) return ShowOnly(*m_CardFront);
    const bool isGhost = cardData.expansionType == ECardExpansionType::Ghost;
    if (isGhost && CardFace::DrawnBorder(cardData) == ECardBorderType::FullArt) {
        return SetGhostCardUI(*monster, cardData.isDestiny);
    }
    SetPrintedCardUI(*monster);
}

void CardUI::SetPrintedCardUI(const MonsterData& monster) {
    const bool isFullArt = CardFace::DrawnBorder(m_CardData) == ECardBorderType::FullArt;
    // A reference to the pointer, so that a face made below is kept in the member for the next
    // card.
    CardFace*& face = isFullArt ? m_FullArtCard : m_NormalCard;
    if (!face) face = kit::Make<CardFace>(m_CardFront, isFullArt ? "FullArtGrp" : "NormalGrp", isFullArt);
    face->Show(m_CardData, monster, ArtOrPlaceholder(monster.GetIcon(m_CardData.expansionType)));
    ShowOnly(face->GetNode());
}

void CardUI::SetGhostCardUI(const MonsterData& monster, bool isBlackGhost) {
    if (!m_GhostCard) m_GhostCard = kit::Make<GhostCardFace>(m_CardFront, "GhostCard");
    m_GhostCard->Show(m_CardData, monster);
    // Without this call a new face shows the white ghost, which Build leaves visible.
    if (CGameManager::Instance()->m_IsShowingBlackGhost) m_GhostCard->SetIsBlack(isBlackGhost);
    ShowOnly(m_GhostCard->GetNode());
}

void CardUI::SetSpecialCardUI() {
    if (!m_SpecialCardGrp) BuildSpecialCard();
    m_SpecialCardImage->m_Sprite = m_SpecialCardGlowImage->m_Sprite =
        ArtOrPlaceholder(InventoryBase::GetSpecialCardImage(m_CardData.monsterType));
    ShowOnly(*m_SpecialCardGrp);
}

void CardUI::BuildSpecialCard() {
    using namespace kit;
    m_SpecialCardGrp = card::Print(m_CardFront, "cards/special").Named("SpecialCardGrp");
    card::Foil(m_SpecialCardGrp).Named("Foil")->m_Sprite = GameContent::Get().cards.m_CardFoilMaskImageList.front();
    auto art = Icon(m_SpecialCardGrp, 440).At(Anchor::Top, {0, 88}).Named("Art");
    m_SpecialCardImage = art;
    m_SpecialCardGlowImage = card::Print(art);
    card::AddGlint(*m_SpecialCardGlowImage);
    card::Lettering(m_SpecialCardGrp, 48).At(Anchor::BottomEdge, 72).Height(72)->SetText("Special Event"_t);
}

void CardUI::SetAncientArtifactCardUI(EMonsterType type) {
    if (!m_AncientArtifactImage) m_AncientArtifactImage = card::Print(m_CardFront);
    m_AncientArtifactImage->m_Sprite = InventoryBase::GetAncientArtifactSprite(type);
    ShowOnly(m_AncientArtifactImage->GetNode());
}

void CardUI::ShowOnly(const Node& layout) {
    for (const auto& child : m_CardFront->Children()) child->SetActive(child.get() == &layout);
}

const Sprite* CardUI::ArtOrPlaceholder(const Sprite* art) {
    m_IsMissingArt = !art;
    if (art) return art;
    CEventManager::AddListener(this, &CardUI::LoadStreamTextureCompleted);
    return LoadStreamTexture::LoadingSprite();
}

void CardUI::LoadStreamTextureCompleted(const CEventPlayer_LoadStreamTextureCompleted& event) {
    const auto expansion = IsSpecial(m_CardData) ? ECardExpansionType::None : m_CardData.expansionType;
    if (event.m_FileName != CardArtKey(expansion, m_CardData.monsterType)) return;
    // Must come before SetCardUI, which adds the listener again if the picture is still not there;
    // the other way round, that new listener would be lost. After a failure the loading picture
    // stays, and OnEnable tries again.
    CEventManager::RemoveListeners(this);
    if (event.m_IsSuccess) SetCardUI(m_CardData);
}

}  // namespace mg
