#pragma once

// The game's one way to take free text. The player types into a field over everything else; the text comes back as
// CEventPlayer_WaitForKeyboardInput, empty when the player cancelled.

#include <string>

#include "core/events/CSingleton.h"

namespace mg {

class UIText;

class TouchKeyboardManager : public CSingleton<TouchKeyboardManager> {
public:
    // False while another request is pending. `maxLength` is in characters, and 0 means 1000. With the check,
    // underscores, commas and backquotes come back as blanks.
    static bool StartInput(std::string_view startText, int maxLength, bool isHidden, bool doSpecialCharacterCheck);
    // Closes the field without a record.
    static void CancelInput();
    static bool IsWaitingInput() { return Instance()->m_IsWaitingInput; }

private:
    void Build() override;
    void Awake() override { KeepFirstInstance(); }
    // Whoever asked is gone with the old scene.
    void OnSceneLoaded() override { Close(); }
    void Update() override;
    // Early, so that the back key cancels the entry and closes nothing behind it.
    UpdateOrder Order() const override { return UpdateOrder::Touch; }

    void Type(std::string_view characters);
    void EraseLast();
    int Length() const;
    void ShowText();
    void OnPressDone();
    void OnPressCancel();
    void Answer(std::string text);
    void Close();

    std::string inputText;
    int m_MaxLength = 0;
    bool m_IsWaitingInput = false;
    bool m_IsHidden = false;
    bool m_DoSpecialCharacterCheck = true;

    Node* m_FieldGroup = nullptr;
    UIText* m_FieldText = nullptr;
    UIText* m_CountText = nullptr;
};

}  // namespace mg
