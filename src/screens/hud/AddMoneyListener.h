#pragma once

// The text that floats up to the coin counter when a sum arrives all at once.

#include "engine/scene/Node.h"

namespace mg {

class Animation;
class UIText;
struct CEventPlayer_AddCoin;

class AddMoneyListener final : public Component {
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void CPlayer_OnAddCoin(const CEventPlayer_AddCoin& evt);

    Node* m_TextGrp = nullptr;
    UIText* m_Text = nullptr;
    Animation* m_Anim = nullptr;
};

}  // namespace mg
