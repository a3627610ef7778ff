#pragma once

// The game's window and its real-time loop. Frames follow the wall clock, at most Engine::targetFrameRate a second;
// while the window is minimised the game is paused and nothing is drawn.

#include <chrono>

#include "engine/render/gl/GlContext.h"

union SDL_Event;

namespace mg {

class Window {
public:
    // Throws std::runtime_error when there is no display.
    explicit Window(const char* title);
    ~Window();

    // Shows the window. Returns when the game has asked to quit, or SIGTERM or SIGINT has come.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void DrawFrame();
    void GoToBackground();
    void MeasureScreen();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(int event);

    GlContext m_Context;
    // Screen pixels to each of the window's points.
    float m_PixelsPerPoint = 1;
    // For the log, which tells how long the start took and how smoothly the game ran.
    bool m_HasDrawn = false;
    int m_FramesShown = 0;
    Clock::time_point m_ShownSince;
};

}  // namespace mg
