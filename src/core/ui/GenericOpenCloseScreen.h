#pragma once

// The base of the pop-ups: opens and closes with the menu sounds, closes on the back key, and repeats a held button.

#include "core/content/ShopEnums.h"
#include "core/ui/GenericScreen.h"

namespace mg {

struct CEventPlayer_OnPressBackButton;

class GenericOpenCloseScreen : public GenericScreen {
public:
    void OpenScreen();
    void CloseScreen();

    // A hold-to-repeat button's handlers.
    void OnButtonDown(bool isItemAdd, EItemType itemType);
    void OnButtonUp();
    void OnButtonAreaExit();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    // Runs once for a tap on the hold-to-repeat button, and ever faster while it is held.
    virtual void RunButtonFunction() {}
    bool IsButtonDown() const { return m_IsButtonDown; }

    // The seconds of holding after which the repeats speed up.
    int m_HoldBtnSpdTime1 = 1;
    int m_HoldBtnSpdTime2 = 2;

private:
    void Dismiss() final { CloseScreen(); }
    void OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);
    void RepeatHeldButton();
    void ResetHold(bool isButtonDown);

    bool m_IsButtonDown = false;
    float m_ButtonDownTimer = 0;
    float m_ButtonDownRunFunctionTimer = 0;
    float m_ButtonDownRunFunctionTime = 1;
};

}  // namespace mg
