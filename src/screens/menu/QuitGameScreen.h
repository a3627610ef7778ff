#pragma once

// The quit prompt that the back key opens at the main menu. It leaves the cloud save time to get through.

#include "core/ui/ShopHold.h"
#include "engine/scene/Component.h"

namespace mg {

struct CEventPlayer_OnPressBackButton;

class QuitGameScreen : public Component {
public:
    void OpenScreen();
    void CloseScreen();

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPressBackButton(const CEventPlayer_OnPressBackButton& event);
    void OnPressQuitGame();

    Node* m_ScreenGroup = nullptr;
    Node* m_AnswerGroup = nullptr;
    Node* m_SavingGroup = nullptr;
    bool m_IsScreenOpen = false;
    ShopHold m_Hold;
};

}  // namespace mg
