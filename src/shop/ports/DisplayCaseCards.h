#pragma once

namespace mg {

class Node;

// The cards on sale, as they lie in the display case on the shop floor.
class DisplayCaseCards {
public:
    // The case has been placed or moved. `objectGrp` is the space of its model, and so of the model's Card markers.
    virtual void UpdateCardPos(const Node& objectGrp) = 0;
    virtual void SetCardsShown(bool isShown) = 0;

protected:
    ~DisplayCaseCards() = default;
};

}  // namespace mg
