#pragma once

// What the player's hands did this frame. The window or the drive program feeds events in; the game reads the state.
// Positions are pixels from the bottom left.

#include <span>
#include <string>

#include "engine/base/Math.h"

namespace mg {

// Escape is also the phone's back key.
enum class Key { Escape, Enter, Backspace, Space, F, A, D, Left, Right, LeftShift, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 delta{0};
    TouchPhase phase = TouchPhase::Began;
};

// The size of the picture, in pixels.
class Screen {
public:
    static Vec2 Size() { return s_Size; }
    static int Width() { return s_Size.x; }
    static int Height() { return s_Size.y; }
    static void SetSize(Int2 size) { s_Size = glm::max(size, Int2(1)); }

private:
    static inline Int2 s_Size{540, 960};
};

class Input {
public:
    // The pointer is the mouse or the first finger.
    static Vec2 PointerPosition();
    static bool PointerWentDown();
    static bool PointerIsDown();
    static bool PointerWentUp();
    // The fingers on the screen; a pressed mouse button counts as finger 0. A lifted one stays for one frame.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    // Notches turned away from the player.
    static float Wheel();
    static bool KeyWentDown(Key key);
    static bool KeyIsDown(Key key);
    // KeyWentDown for one reader only: whoever asks later in the frame does not see the press.
    static bool TakeKey(Key key);
    // UTF-8.
    static const std::string& TypedText();

    // Finger 0 is the pointer, and may also move while it is up.
    static void FeedDown(int fingerId, Vec2 position);
    static void FeedMove(int fingerId, Vec2 position);
    static void FeedUp(int fingerId, Vec2 position);
    static void FeedWheel(float notches);
    static void FeedKey(Key key, bool down);
    static void FeedText(std::string text);

    // Takes in what was fed. A press and its release never share a frame, so no quick tap is lost.
    static void BeginFrame();
};

}  // namespace mg
