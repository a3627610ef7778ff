#pragma once

// A window, on screen or not, with its OpenGL ES 3 context. Every GL object lives as long as the context does, so none
// is deleted on its own.

#include <memory>

#include "engine/base/Math.h"

struct SDL_Window;

namespace mg {

class GlContext {
public:
    // These throw std::runtime_error with one line for the player.
    static GlContext OnScreen(const char* title);
    static GlContext Offscreen();

    SDL_Window* GetWindow() const { return m_Window.get(); }

private:
    struct Video {
        Video();
        ~Video();
    };

    GlContext();
    void Open(const char* title, Int2 size, unsigned flags);

    std::unique_ptr<Video> m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<void, void (*)(void*)> m_Context;
};

}  // namespace mg
