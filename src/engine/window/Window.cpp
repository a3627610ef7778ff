/*
 * Runs the game loop on the calling thread: waiting events first, then an engine step, then a
 * drawn frame, then a sleep until the next frame is due. Window events pause and resume the engine
 * or measure the screen again, and the rest go to FeedInputEvent with the current pixel scale.
 * While paused the loop keeps turning, which is how it notices that the window is back.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/window/InputEvents.h"

namespace mg {
namespace {

constexpr int kHighestFrameRate = 60;
constexpr int kBackgroundFrameRate = 10;
// After a stall the game goes on from where it was instead of leaping.
constexpr float kLongestFrame = 1.f / 3;

// A target of 30 gives about 33 ms while shown and 100 ms while paused. A target of 120 is held to
// 60, and zero or less means 60.
std::chrono::nanoseconds FramePeriod() {
    const int wanted = Engine::targetFrameRate > 0 ? Engine::targetFrameRate : kHighestFrameRate;
    return std::chrono::nanoseconds(std::chrono::seconds(1)) /
           std::min(wanted, Engine::IsPaused() ? kBackgroundFrameRate : kHighestFrameRate);
}

}  // namespace

Window::Window(const char* title) : m_Context(GlContext::OnScreen(title)) {
    // This leaves SDL_QUIT to the signals, which the game may not refuse as it may a close request.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Otherwise SDL would also send mouse events for each touch, and finger 0 would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_GL_SetSwapInterval(1);
    MeasureScreen();
    Renderer::AttachToWindow();
}

// This runs before the members are destroyed, so the GL context still exists when the renderer
// lets go of its resources.
Window::~Window() { Renderer::Release(); }

void Window::Run() {
    SDL_ShowWindow(m_Context.GetWindow());
    auto previous = Clock::now();
    auto due = previous;
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event);
        if (Engine::IsQuitRequested()) return;

        const auto now = Clock::now();
        // `previous` moves on in paused turns too, so time spent paused is not handed to the first
        // step afterwards.
        const float delta = std::chrono::duration<float>(now - std::exchange(previous, now)).count();
        if (!Engine::IsPaused() || Engine::runInBackground) Engine::Step(std::min(delta, kLongestFrame));
        if (!Engine::IsPaused()) DrawFrame();
        // A late frame moves the schedule instead of being caught up with a burst. If the next
        // frame was due at 117 ms but it is already 150, the new due time is 150 and the loop goes
        // on at once.
        due = std::max(due + FramePeriod(), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Window::DrawFrame() {
    if (m_FramesShown++ == 0) m_ShownSince = Clock::now();
    Renderer::Draw();
    SDL_GL_SwapWindow(m_Context.GetWindow());
    if (!std::exchange(m_HasDrawn, true)) Log::Message("The first frame is drawn");
}

void Window::GoToBackground() {
    // Taking the count and zeroing it together means that a hide following a minimise logs nothing
    // more, and that the next frame drawn starts a new measurement.
    if (const int frames = std::exchange(m_FramesShown, 0); frames > 0) {
        const double seconds = std::chrono::duration<double>(Clock::now() - m_ShownSince).count();
        Log::Message("Frames a second while shown: {:.1f}", frames / seconds);
    }
    Engine::SetPaused(true);
}

void Window::MeasureScreen() {
    Int2 pixels, points;
    SDL_GL_GetDrawableSize(m_Context.GetWindow(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(m_Context.GetWindow(), &points.x, &points.y);
    Screen::SetSize(pixels);
    // A drawable 2000 pixels high on a window of 1000 points gives 2. The lower bound keeps a
    // window of no height from dividing by zero.
    m_PixelsPerPoint = Screen::Size().y / std::max(points.y, 1);
}

void Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Engine::Quit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        default: return FeedInputEvent(event, m_PixelsPerPoint);
    }
}

void Window::HandleWindowEvent(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_CLOSE: return Engine::RequestClose();
        case SDL_WINDOWEVENT_SIZE_CHANGED: return MeasureScreen();
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return GoToBackground();
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Engine::SetPaused(false);
    }
}

}  // namespace mg
