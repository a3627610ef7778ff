#pragma once

// Decks and hands of cards as props, and the pool that lends them out.

#include "core/events/CSingleton.h"

namespace mg {

class PlayCard final : public Component {
public:
    void Init() { GetNode().SetActive(false); }
    void ParentCardGrpToObj(Node& holder);
    void SetDeckToPosition(const Node& place);
    void EndPlay();

    Node* m_Deck = nullptr;
    Handle<Node> m_CardGrp;
    Node* m_ParentRoot = nullptr;
};

class PlayCardPool final : public CSingleton<PlayCardPool> {
public:
    // Shows the first hidden prop; null when all are in use.
    PlayCard* FindPlayCard();

    std::vector<PlayCard*> m_PlayCardPoolList;

private:
    void Awake() override;
};

}  // namespace mg
