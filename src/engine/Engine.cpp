#include "engine/Engine.h"

#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PictureDecoder.h"
#include "engine/ui/UIPointer.h"

namespace mg {
namespace {

bool isPaused = false;
bool quitRequested = false;
std::function<bool()> closeHandler;

// Gives the requests under way, and those that their answers start, a moment to get through.
void FinishRequests() {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    for (Http::Poll(); !Http::IsIdle() && std::chrono::steady_clock::now() < deadline; Http::Poll()) {
        std::this_thread::sleep_for(500us);
    }
}

}  // namespace

void Engine::Step(float deltaSeconds) {
    Time::BeginFrame(deltaSeconds);
    Input::BeginFrame();
    UIPointer::Step();
    // Before the answers that may ask for pictures, so that each comes a frame after it was asked for at the soonest.
    PictureDecoder::Poll();
    Http::Poll();
    Device::PollInstalled();
    Scene::Step();
    Audio::Poll();
}

void Engine::SetPaused(bool paused) {
    Audio::SetMuted(paused);
    if (std::exchange(isPaused, paused) == paused) return;
    Scene::NotifyPause(paused);
    // No frame may follow for hours, and an upload left half-way would find its address expired.
    if (paused) FinishRequests();
}

void Engine::RequestClose() {
    if (!closeHandler || !closeHandler()) Quit();
}

bool Engine::IsQuitRequested() { return quitRequested; }

void Engine::Shutdown() {
    // Earlier requests end first, so that none is answered to a manager that has quit.
    FinishRequests();
    Http::Shutdown();
    Scene::NotifyQuit();
    FinishRequests();
    Http::Shutdown();
    PictureDecoder::Shutdown();
    Scene::Clear();
    Audio::Close();
}

void Engine::Quit() { quitRequested = true; }

bool Engine::IsPaused() { return isPaused; }

void Engine::SetCloseHandler(std::function<bool()> handler) { closeHandler = std::move(handler); }

}  // namespace mg
