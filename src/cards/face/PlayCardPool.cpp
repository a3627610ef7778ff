/*
 * Lends out play cards from a fixed list, where an active node means that the card is in use:
 * FindPlayCard switches it on, and EndPlay switches it off and so frees the card.
 */
#include "cards/face/PlayCardPool.h"

namespace mg {
namespace {

void MoveTo(Node& node, const Node& place) {
    node.SetPosition(place.Position());
    node.SetRotation(place.Rotation());
}

}  // namespace

void PlayCard::ParentCardGrpToObj(Node& holder) {
    if (!m_CardGrp) return;
    MoveTo(*m_CardGrp, holder);
    m_CardGrp->SetParent(holder, Keep::World);
}

void PlayCard::SetDeckToPosition(const Node& place) { MoveTo(*m_Deck, place); }

void PlayCard::EndPlay() {
    GetNode().SetActive(false);
    // ParentCardGrpToObj may have hung the group under another holder, so it is brought home
    // before the card is lent again.
    if (m_CardGrp) m_CardGrp->SetParent(*m_ParentRoot, Keep::World);
}

void PlayCardPool::Awake() {
    if (!KeepFirstInstance()) return;
    for (PlayCard* card : m_PlayCardPoolList) card->Init();
}

PlayCard* PlayCardPool::FindPlayCard() {
    for (PlayCard* card : m_PlayCardPoolList) {
        if (card->GetNode().IsActiveSelf()) continue;
        card->GetNode().SetActive(true);
        return card;
    }
    // Every card is in use; the pool doesn't grow, so callers must be ready for null.
    return nullptr;
}

}  // namespace mg
