/*
 * Turns fed input events into a state that holds still for a whole frame. The Feed functions only
 * queue closures; BeginFrame clears what belonged to the last frame and then runs them in order.
 * The first that answers false stays at the front and holds back all behind it, so order is kept
 * across frames. A tap fed at once is thus Began in one frame, Ended in the next and gone in the
 * third.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <functional>
#include <vector>

namespace mg {
namespace {

constexpr int kPointerFinger = 0;
using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

// Applies itself to the frame's state, or answers false to wait for the next frame.
using Event = std::function<bool()>;

std::deque<Event> events;
std::vector<Touch> touches;
Vec2 pointer{0};
float wheel = 0;
Keys keysDown, keysWentDown;
std::string typed;

Touch* FindTouch(int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

bool PointerIn(TouchPhase phase) {
    const Touch* touch = FindTouch(kPointerFinger);
    return touch && touch->phase == phase;
}

// Several moves in one frame add up: from 10 to 13 and on to 15 gives a delta of 5. Without a
// touch only the pointer follows, as for a mouse with no button pressed.
bool Move(int fingerId, Vec2 position) {
    if (Touch* touch = FindTouch(fingerId); touch && touch->position != position) {
        // A press and a release are seen where they happened.
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
        touch->delta += position - touch->position;
        touch->position = position;
        touch->phase = TouchPhase::Moved;
    }
    if (fingerId == kPointerFinger) pointer = position;
    return true;
}

}  // namespace

Vec2 Input::PointerPosition() { return pointer; }
bool Input::PointerWentDown() { return PointerIn(TouchPhase::Began); }
// A lifted finger is still listed during its last frame, so finding the touch is not enough.
bool Input::PointerIsDown() { return FindTouch(kPointerFinger) && !PointerWentUp(); }
bool Input::PointerWentUp() { return PointerIn(TouchPhase::Ended); }
std::span<const Touch> Input::Touches() { return touches; }
float Input::Wheel() { return wheel; }
bool Input::KeyWentDown(Key key) { return keysWentDown[static_cast<std::size_t>(key)]; }
bool Input::KeyIsDown(Key key) { return keysDown[static_cast<std::size_t>(key)]; }
const std::string& Input::TypedText() { return typed; }

bool Input::TakeKey(Key key) {
    const bool wentDown = KeyWentDown(key);
    // Only the press is used up; KeyIsDown goes on reporting the key as held.
    keysWentDown.reset(static_cast<std::size_t>(key));
    return wentDown;
}

void Input::FeedDown(int fingerId, Vec2 position) {
    events.push_back([=] {
        // A second press of a finger already down is dropped. If the finger was lifted in this
        // frame, the press waits until BeginFrame has removed the old touch.
        if (const Touch* touch = FindTouch(fingerId)) return touch->phase != TouchPhase::Ended;
        touches.push_back({fingerId, position});
        // The touch is already at this position, so it stays Began and only the pointer is brought
        // along.
        return Move(fingerId, position);
    });
}

void Input::FeedMove(int fingerId, Vec2 position) {
    events.push_back([=] { return Move(fingerId, position); });
}

void Input::FeedUp(int fingerId, Vec2 position) {
    events.push_back([=] {
        Touch* touch = FindTouch(fingerId);
        if (!touch) return true;
        // Began is tested first because Move accepts an unchanged position even then, and the
        // press would be overwritten by the release in its own frame.
        if (touch->phase == TouchPhase::Began || !Move(fingerId, position)) return false;
        touch->phase = TouchPhase::Ended;
        return true;
    });
}

void Input::FeedWheel(float notches) {
    events.push_back([=] {
        wheel += notches;
        return true;
    });
}

void Input::FeedKey(Key key, bool down) {
    events.push_back([=] {
        const auto index = static_cast<std::size_t>(key);
        // Editing keys and typed text keep their order by not sharing a frame.
        if (down && (keysWentDown.any() || !typed.empty())) return false;
        // A release is not held back. A key pressed and let go between two frames still shows in
        // KeyWentDown, though KeyIsDown is already false.
        keysDown[index] = down;
        if (down) keysWentDown[index] = true;
        return true;
    });
}

void Input::FeedText(std::string text) {
    events.push_back([text = std::move(text)] {
        // Text joins other text but never a key press: "ab", Backspace and "c" fed together take
        // three frames.
        if (keysWentDown.any()) return false;
        typed += text;
        return true;
    });
}

void Input::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    // Began has to become Stationary before the queue runs, or a waiting move or release would be
    // refused again and block the queue for good. Keys held down are not reset below; only their
    // release ends them.
    for (Touch& touch : touches) touch = {touch.fingerId, touch.position, Vec2(0), TouchPhase::Stationary};
    wheel = 0;
    keysWentDown.reset();
    typed.clear();
    while (!events.empty() && events.front()()) events.pop_front();
}

}  // namespace mg
