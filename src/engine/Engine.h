#pragma once

// The frame and the application's life. Whoever runs the game (the window or the drive program) calls the first
// group; the game calls the second.

#include <functional>

namespace mg {

class Engine {
public:
    // Input, interface presses, answers that have arrived, components, timed steps, animation. Never draws.
    static void Step(float deltaSeconds);
    static void SetPaused(bool paused);
    // The player wants the window closed. Quits unless the game's close handler takes the request.
    static void RequestClose();
    static bool IsQuitRequested();
    // Runs the quit step, once, and destroys the scene.
    static void Shutdown();

    // Ends the application after this frame.
    static void Quit();
    static bool IsPaused();
    // The handler answers true when it has taken the request and the game goes on.
    static void SetCloseHandler(std::function<bool()> handler);

    static inline int targetFrameRate = 60;
    // Whether frames go on while the game is in the background.
    static inline bool runInBackground = true;
};

}  // namespace mg
