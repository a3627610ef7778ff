/*
 * Turns SDL events into calls on Input, with every position in screen pixels counted from the
 * bottom left corner. FeedInputEvent picks a helper by event type; mouse positions arrive in
 * window points and are scaled, finger positions arrive as fractions of the window. The left mouse
 * button and the first touch share finger 0, so game code needs one path for both. The table of
 * held fingers is the only state here, and a finger must go down before its moves and its lift are
 * passed on.
 */
#include "engine/window/InputEvents.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/input/Input.h"

namespace mg {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kMostFingers = 10;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_SPACE, Key::Space},
    {SDLK_f, Key::F},
    {SDLK_a, Key::A},
    {SDLK_d, Key::D},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_LSHIFT, Key::LeftShift},
};

// The system numbers fingers as it likes; the game's are the lowest free numbers, so the first is the pointer.
std::array<std::optional<SDL_FingerID>, kMostFingers> fingers;

// The half moves the position to the middle of its point. With 2 pixels to a point and a screen
// 1000 pixels high, (10, 20) becomes (21, 41) from the top and so (21, 959) from the bottom.
Vec2 MousePosition(int x, int y, float pixelsPerPoint) {
    const Vec2 fromTop = (Vec2(x, y) + 0.5f) * pixelsPerPoint;
    return {fromTop.x, Screen::Size().y - fromTop.y};
}

void FeedButton(const SDL_MouseButtonEvent& event, float pixelsPerPoint) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const auto feed = event.state == SDL_PRESSED ? Input::FeedDown : Input::FeedUp;
    feed(kMouseFinger, MousePosition(event.x, event.y, pixelsPerPoint));
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad already moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // A new finger takes the first empty slot, a known one is found by its id. If 0 and 1 are held
    // and 0 lifts, the next finger down is 0 again while the other stays 1.
    const auto slot = std::ranges::find_if(fingers, [&event](const std::optional<SDL_FingerID>& held) {
        return event.type == SDL_FINGERDOWN ? !held : held == event.fingerId;
    });
    // An eleventh finger finds no slot, and its later moves and lift match none either, so the
    // whole touch is ignored.
    if (slot == fingers.end()) return;

    const int finger = static_cast<int>(slot - fingers.begin());
    const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
    if (event.type == SDL_FINGERDOWN) {
        *slot = event.fingerId;
        Input::FeedDown(finger, position);
    } else if (event.type == SDL_FINGERUP) {
        // The number was worked out above, so the slot can be freed before the lift is fed.
        slot->reset();
        Input::FeedUp(finger, position);
    } else {
        Input::FeedMove(finger, position);
    }
}

void FeedKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : kKeys) {
        if (code != event.keysym.sym) continue;
        // A held key repeats only for Backspace, so holding it goes on deleting while other keys
        // report one press.
        if (!event.repeat || key == Key::Backspace) Input::FeedKey(key, event.state == SDL_PRESSED);
    }
}

}  // namespace

void FeedInputEvent(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return Input::FeedMove(kMouseFinger, MousePosition(event.motion.x, event.motion.y, pixelsPerPoint));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(event.button, pixelsPerPoint);
        case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FeedFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
    }
}

}  // namespace mg
