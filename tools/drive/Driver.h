#pragma once

// The real game without a window, on a virtual clock at 60 frames a second, in the hands of a pretend player.
// It acts only through pointer and keys. A process can run one game in its life.

#include <array>
#include <atomic>
#include <functional>
#include <stdexcept>

#include "app/Game.h"
#include "drive/Targets.h"
#include "engine/base/Time.h"

namespace mg::drive {

// A command that cannot be carried out.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriveOptions {
    GameOptions game{.seed = 1};
    Int2 size{540, 960};
    DateTime clock = *ParseIsoTime("2026-01-15T10:00:00Z");
};

class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kDefaultPatience = 60;

    explicit Driver(const DriveOptions& options);
    ~Driver();

    Game& GetGame() { return *m_Game; }
    // The game has ended by its own quit button.
    bool HasQuit() const;

    void Frame();
    void Wait(float seconds);
    // Runs until the condition holds, and says whether it came to that.
    bool RunUntil(const std::function<bool()>& condition, float seconds = kDefaultPatience);
    void Until(const Target& target, float seconds = kDefaultPatience);
    void Ready();
    void Away(double seconds);

    void Tap(const Target& target);
    void Hold(const Target& target, float seconds);
    void Drag(Vec2 from, Vec2 to, float seconds);
    // Above 1 the fingers part.
    void Pinch(float factor);
    // Where the two fingers land.
    static std::array<Vec2, 2> PinchStart(float factor);
    void Back();
    // "\n" is the enter key and "\b" backspace.
    void Type(const std::string& text);

    void Shot(const std::filesystem::path& file);

private:
    Vec2 Aim(const Target& target);
    void Glide(float seconds, const std::function<void(float progress)>& move);

    // Read by the embedded backend's threads too.
    std::atomic<DateTime> m_Clock;
    std::optional<Game> m_Game;
};

}  // namespace mg::drive
