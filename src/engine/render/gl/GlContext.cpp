#include "engine/render/gl/GlContext.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <stdexcept>
#include <string_view>

namespace mg {
namespace {

constexpr Vec2 kPortrait{9, 16};
constexpr float kShareOfDisplayHeight = 0.9f;
constexpr Int2 kFallbackSize{540, 960};
constexpr Int2 kSmallestSize{240, 320};
constexpr int kLeastMappedBlock = 1 << 20;
constexpr const char* kNoDisplay = "There is no display to open a window on. marrowgate-drive plays without one.";

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

Int2 FirstWindowSize() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kFallbackSize;
    return glm::round(kPortrait * (room.h * kShareOfDisplayHeight / kPortrait.y));
}

}  // namespace

GlContext::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to draw on");
}

GlContext::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlContext::GlContext()
    : m_Video(std::make_unique<Video>()),
      m_Window(nullptr, SDL_DestroyWindow),
      m_Context(nullptr, SDL_GL_DeleteContext) {}

GlContext GlContext::OnScreen(const char* title) {
    // Unasked, SDL would fall back on a window that nobody can see, and complain about each driver on the way there.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error(kNoDisplay);
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    GlContext context;
    context.Open(title, FirstWindowSize(), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(context.GetWindow(), kSmallestSize.x, kSmallestSize.y);
    return context;
}

GlContext GlContext::Offscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so signals must keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    GlContext context;
    context.Open("", Int2(1), SDL_WINDOW_HIDDEN);
    return context;
}

void GlContext::Open(const char* title, Int2 size, unsigned flags) {
    // A software driver keeps textures and frames on the heap. Blocks this large are mapped on their own, so that the
    // memory of a frame or atlas that was let go goes back to the system rather than staying in the heap.
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBlock);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    m_Window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    flags | SDL_WINDOW_OPENGL));
    if (!m_Window) Fail("Cannot open a window");
    m_Context.reset(SDL_GL_CreateContext(m_Window.get()));
    if (!m_Context) Fail("OpenGL ES 3 is not available");
}

}  // namespace mg
