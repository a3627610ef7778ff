#pragma once

// The speech bubble in which a customer pulls a face.

#include "shop/customers/FloatingPopups.h"

namespace mg {

class Animation;
class Sprite;
class UIImage;

class CustomerEmotePopupUI : public FloatingPopup {
public:
    void ShowEmoteUI(const Sprite* picture);
    void EnableHideUI() { m_CanHide = true; }

private:
    void Build() override;

    UIImage* m_Image = nullptr;
    Animation* m_Anim = nullptr;
};

}  // namespace mg
