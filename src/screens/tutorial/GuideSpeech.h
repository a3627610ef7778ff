#pragma once

// The guide and the panel that it speaks from.

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "screens/tutorial/TutorialScript.h"

namespace mg {

class UIImage;
class UIText;
namespace kit {
class Bar;
}

class GuideSpeech final : public Component {
public:
    static constexpr const char* kButtonName = "TutorialNext";

    void Say(const TutorialStep& step, std::function<void()> onPressNext);
    // Moves the panel's lower edge to this height in canvas units, or back to the step's seat without one.
    void SitAbove(std::optional<float> floor);
    // Both add a line under what was said last.
    void ShowProgress(int count, int target);
    void ShowHeadline(std::string text);

private:
    void Build() override;

    UIImage* m_Face = nullptr;
    UIText* m_Text = nullptr;
    UIText* m_FillText = nullptr;
    kit::Bar* m_FillBar = nullptr;
    Node* m_NextButton = nullptr;
    ESpeechPlace m_Place = ESpeechPlace::Bottom;
    std::optional<float> m_Floor;
    std::function<void()> m_OnPressNext;
};

}  // namespace mg
