#pragma once

// The prompt over a locked room: it invites a tap, or names the main-counter level that the room needs.

#include "engine/scene/Node.h"

namespace mg {

class UIImage;
class UIText;

class UnlockableRoomText final : public Component {
public:
    void ShowUnlockRoomText(bool canUnlockNewRoom);
    void ShowArrowIndicator(bool isShow) { m_ArrowIndicator->SetActive(isShow); }

private:
    void Build() override;

    Node* m_ArrowIndicator = nullptr;
    UIImage* m_Icon = nullptr;
    UIImage* m_Plate = nullptr;
    UIText* m_Text = nullptr;
};

}  // namespace mg
