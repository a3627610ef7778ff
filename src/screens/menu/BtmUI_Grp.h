#pragma once

// One button of the bottom bar. Selected, it rises out of the bar and shows its name.

#include <string>

#include "engine/scene/Node.h"
#include "engine/text/Localization.h"

namespace mg {

class Animation;
class UIImage;
class UIText;

class BtmUI_Grp final : public Component {
public:
    BtmUI_Grp(Term caption, std::string sprite) : m_Caption(std::move(caption)), m_Sprite(std::move(sprite)) {}

    void OnSelected();
    void OnDeSelected();
    void ShowHighlight(bool isShow);
    void ShowLocked(bool isLocked);
    // Eases to this many times an even share of the bar.
    void SetWidthShare(float share) { m_WidthShare = share; }

private:
    void Build() override;
    void Start() override;
    void Update() override;
    void SqueezeIfLabelIsLow();
    void ShowSelected(bool isSelected);

    Term m_Caption;
    std::string m_Sprite;
    UIImage* m_BGImage = nullptr;
    UIText* m_Text = nullptr;
    Node* m_IconScaleGrp = nullptr;
    Node* m_IconWhite = nullptr;
    Node* m_LockedIcon = nullptr;
    Node* m_ArrowGrp = nullptr;
    Node* m_ArrowGrpHighPos = nullptr;
    Node* m_HighlightBG = nullptr;
    Node* m_NotificationIcon = nullptr;
    Animation* m_PopupAnim = nullptr;
    float m_WidthShare = 1;
    bool m_IsHighlighted = false;
    bool m_IsSqueezed = false;
};

}  // namespace mg
