/*
 * Runs the game one fixed step at a time and feeds it pointer and key events between the steps.
 * Waiting and gestures all pass time through Frame, which moves the virtual clock along with the
 * game; Away alone makes the clock jump. A gesture on a target first lets Aim find a resting
 * point, then feeds the press, runs frames, feeds the release and pauses. Points given to the
 * driver have their y axis opposite to the input's, hence the calls to Flipped.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include "core/player/GameInstance.h"
#include "drive/Queries.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Bitmap.h"
#include "engine/storage/PictureDecoder.h"

namespace mg::drive {
namespace {

constexpr float kFrameSeconds = 1.f / Driver::kFramesPerSecond;
constexpr float kTapSeconds = 0.05f;
// The breath between two gestures: longer than the moment for which the floor ignores taps after a button.
constexpr float kPauseSeconds = 0.15f;
constexpr float kPinchSeconds = 0.4f;
constexpr float kAimingPatience = 1;
// The loading screen gives up on the backend after 300 s, and a lost connection restarts the game twice.
constexpr float kLoadingPatience = 1000;

// Rounds to the nearest frame: 0.05 s gives 3 frames, 0.15 s gives 9, and less than half a frame
// gives none.
int Frames(float seconds) { return RoundToInt(static_cast<double>(seconds) * Driver::kFramesPerSecond); }

// No frame runs between the two events; the caller has to run the one in which the game reads
// them.
void PressKey(Key key) {
    Input::FeedKey(key, true);
    Input::FeedKey(key, false);
}

}  // namespace

// Screen size, clock and call recording are in place before the game is built, so they already
// apply while it starts.
Driver::Driver(const DriveOptions& options) : m_Clock(options.clock) {
    Screen::SetSize(options.size);
    Time::SetUtcClock([this] { return m_Clock.load(); });
    RecordCalls();
    m_Game.emplace(options.game);
}

// The game goes first, while the clock function can still read m_Clock; then the function is
// replaced, since it holds `this`.
Driver::~Driver() {
    m_Game.reset();
    Time::SetUtcClock({});
}

bool Driver::HasQuit() const { return Engine::IsQuitRequested(); }

// Pending requests and pictures are finished before the step, so the frame in which a result
// arrives does not depend on how fast other threads run. After a quit this does nothing, and a
// Wait simply runs out.
void Driver::Frame() {
    if (HasQuit()) return;
    Http::WaitUntilIdle();
    PictureDecoder::WaitUntilIdle();
    m_Clock = AddSeconds(m_Clock, 1.0 / kFramesPerSecond);
    Engine::Step(kFrameSeconds);
}

void Driver::Wait(float seconds) {
    for (int frames = Frames(seconds); frames > 0; --frames) Frame();
}

// The condition is tested before the first frame and again after the last: 1 s means up to 60
// frames and 61 tests, and 0 s still tests once.
bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames = Frames(seconds); !condition(); --frames) {
        if (frames <= 0 || HasQuit()) return false;
        Frame();
    }
    return true;
}

void Driver::Until(const Target& target, float seconds) {
    if (RunUntil([&] { return Locate(target).has_value(); }, seconds)) return;
    throw DriveError(fmt::format("{} did not show within {} s", target.Describe(), seconds));
}

void Driver::Ready() {
    const auto isReady = [] { return GameInstance::m_HasFinishHideLoadingScreen && !GameInstance::m_IsGameRestarting; };
    if (!RunUntil(isReady, kLoadingPatience)) throw DriveError("the loading screen did not hide");
    Frame();
}

// Unlike Wait, steps no frames while the time passes: 3600 s are one jump of the clock during the
// pause, followed by a single frame.
void Driver::Away(double seconds) {
    Engine::SetPaused(true);
    Http::WaitUntilIdle();
    PictureDecoder::WaitUntilIdle();
    m_Clock = AddSeconds(m_Clock, seconds);
    Engine::SetPaused(false);
    Frame();
}

// Like a player, waits for a moving target to come to rest.
Vec2 Driver::Aim(const Target& target) {
    std::optional<Vec2> point = Locate(target);
    // Ends when a frame moves the target by less than half a pixel, or after 60 frames, when the
    // latest position is used even if it still moves. A target that vanishes meanwhile leaves
    // `point` empty. A fixed point needs no frames.
    for (int frames = Frames(kAimingPatience); point && frames > 0 && target.kind != Target::Kind::Point; --frames) {
        Frame();
        const Vec2 before = *std::exchange(point, Locate(target));
        if (point && glm::distance(before, *point) < 0.5f) break;
    }
    if (!point) throw DriveError(target.Describe() + " is not visible");
    return Flipped(*point);
}

void Driver::Tap(const Target& target) { Hold(target, kTapSeconds); }

void Driver::Hold(const Target& target, float seconds) {
    const Vec2 point = Aim(target);
    Input::FeedDown(0, point);
    // At least one frame must run between press and release, however short the time asked for.
    Wait(std::max(seconds, kFrameSeconds));
    Input::FeedUp(0, point);
    Wait(kPauseSeconds);
}

// The frame before the first move lets the game see the press in its starting place. Progress then
// rises in equal parts and ends at exactly 1: 0.3 s makes 18 steps, from 1/18 to 18/18.
void Driver::Glide(float seconds, const std::function<void(float)>& move) {
    Frame();
    const int frames = std::max(Frames(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        move(static_cast<float>(frame) / frames);
        Frame();
    }
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Input::FeedDown(0, Flipped(from));
    Glide(seconds, [&](float progress) { Input::FeedMove(0, Flipped(Lerp(from, to, progress))); });
    Input::FeedUp(0, Flipped(to));
    Wait(kPauseSeconds);
}

// Sized so that the wider end of the gesture spans 80% of the screen. At a width of 540, factor 2
// starts 108 from the middle and ends at 216; factor 0.5 starts at 216 and ends at 108.
std::array<Vec2, 2> Driver::PinchStart(float factor) {
    const Vec2 middle = Screen::Size() * 0.5f;
    const Vec2 reach(middle.x * 0.8f / std::max(factor, 1.f), 0);
    return {middle - reach, middle + reach};
}

void Driver::Pinch(float factor) {
    const Vec2 middle = Screen::Size() * 0.5f;
    const Vec2 startReach = middle - PinchStart(factor)[0];
    // Both fingers stay at half the screen's height, which Flipped would map onto itself, so the
    // points are fed as they are.
    const auto both = [&](auto feed, float progress) {
        const Vec2 reach = startReach * Lerp(1.f, factor, progress);
        feed(0, middle - reach);
        feed(1, middle + reach);
    };
    both(Input::FeedDown, 0);
    Glide(kPinchSeconds, [&](float progress) { both(Input::FeedMove, progress); });
    both(Input::FeedUp, 1);
    Wait(kPauseSeconds);
}

void Driver::Back() {
    PressKey(Key::Escape);
    Wait(kPauseSeconds);
}

void Driver::Type(const std::string& text) {
    for (std::size_t start = 0; start < text.size();) {
        // A piece runs up to the next control character, or is that one character: "ab\ncd"
        // becomes "ab", Enter and "cd", with a frame after each.
        const std::size_t end = std::max(std::min(text.find_first_of("\n\b", start), text.size()), start + 1);
        if (text[start] == '\n' || text[start] == '\b') {
            PressKey(text[start] == '\n' ? Key::Enter : Key::Backspace);
        } else {
            Input::FeedText(text.substr(start, end - start));
        }
        start = end;
        Frame();
    }
    Wait(kPauseSeconds);
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!Renderer::Capture().SavePng(file)) throw DriveError("cannot write " + file.string());
}

}  // namespace mg::drive
