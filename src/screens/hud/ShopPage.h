#pragma once

// The pager's page through which the shop is seen: its two buttons, and the places around the edge for the controls
// of other areas. Whatever keeps to its place overlaps nothing else.

#include "engine/scene/Node.h"

namespace mg {

class CanvasFadeListener;
class UIButton;

class ShopPage final : public Component {
public:
    // Fades out for a selection or a full screen, and takes the bottom bar with it. It holds the attract button, the
    // quest strip, the boost buttons and the time boosts.
    CanvasFadeListener* m_MainScreenVis = nullptr;
    // These two stand outside the fade, in the lower corners: the action bar shows and hides them, and takes their
    // clicks.
    UIButton* m_BuildButton = nullptr;
    UIButton* m_ResearchButton = nullptr;

    // A column 540 wide between those two, which grows upwards.
    Node* m_AttractPlace = nullptr;
    // A column 852 wide at the top left, with room for a height of 144.
    Node* m_QuestStripPlace = nullptr;
    // Columns 168 wide that grow downwards: along the left edge under the quest strip, and along the right edge.
    Node* m_BoostButtonsPlace = nullptr;
    Node* m_TimeBoostsPlace = nullptr;
    // The whole portrait column. Unlike a canvas of its own, it slides away with the page.
    Node* m_ActionBarPlace = nullptr;
    // The same size and place as the research button, for what stands in for it while the shop is being edited.
    Node* m_DoneEditPlace = nullptr;

private:
    void Build() override;
};

}  // namespace mg
