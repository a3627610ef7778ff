/*
 * Builds the popup hidden and leaves its root, text and counter in members for the methods that
 * show, fill and close it. Every way out shown here goes through OnPressDone or OnPressCancel.
 */
#include "core/input/TouchKeyboardManager.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"

namespace mg {

void TouchKeyboardManager::Build() {
    using namespace kit;
    // Step easing makes the caret jump between shown and hidden rather than fade. The clip is
    // static, so it is made once, on the first call.
    static const auto kBlink =
        AnimationClip("Blink").Alpha("", {{0, 1}, {0.6f, 0, Ease::Step}, {1, 1, Ease::Step}}).Loop();
    constexpr int kAboveOtherPrompts = 50;

    auto popup = Popup(Layer(GetNode(), UILayer::Prompt, kAboveOtherPrompts), "Type here"_t);
    m_FieldGroup = popup.root.Named("KeyboardField").Hidden();
    // A press beside the panel takes the focus away, which ends the entry like the done key.
    m_FieldGroup->Find("Dimmer")->Add<UIButton>().m_OnClick = [this] { OnPressDone(); };

    auto field = Row(popup.body, {.gap = 4, .padding = {36, 12}}).Height(132);
    Backdrop(field, Palette::Card)->m_Shape = {
        .radius = kInsetRadius, .borderWidth = 6, .borderColor = Palette::Neutral};
    m_FieldText = Label(field, TextStyle::Title).OneLine();
    // The caret comes after the label in the row, so it stands behind the last character typed.
    Shape(field, Palette::Neutral, kRound).Size(6, 72).GetNode().Add<Animation>(kBlink).PlayOnEnable();
    m_CountText = Label(popup.body, TextStyle::Small).AlignRight().Margin({12, -12, 12, 0});

    auto buttons = Row(popup.body, {.gap = 24});
    Button(buttons, "Cancel"_t, ButtonStyle::Danger, [this] { OnPressCancel(); }).Grow();
    Button(buttons, "Done"_t, ButtonStyle::Confirm, [this] { OnPressDone(); }).Grow();
}

}  // namespace mg
