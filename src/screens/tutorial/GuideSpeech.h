#pragma once

// The guide and the panel that it speaks from.

#include <functional>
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
    std::function<void()> m_OnPressNext;
};

}  // namespace mg
