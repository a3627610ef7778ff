#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIPointer.h"

namespace mg {
namespace {

bool isPaused = false;
bool quitRequested = false;
std::function<bool()> closeHandler;

}  // namespace

void Engine::Step(float deltaSeconds) {
    Time::BeginFrame(deltaSeconds);
    Input::BeginFrame();
    UIPointer::Step();
    Http::Poll();
    Device::PollInstalled();
    Scene::Step();
    Audio::Poll();
}

void Engine::SetPaused(bool paused) {
    Audio::SetMuted(paused);
    if (std::exchange(isPaused, paused) != paused) Scene::NotifyPause(paused);
}

void Engine::RequestClose() {
    if (!closeHandler || !closeHandler()) Quit();
}

bool Engine::IsQuitRequested() { return quitRequested; }

void Engine::Shutdown() {
    Scene::NotifyQuit();
    Scene::Clear();
    Http::Shutdown();
    Audio::Close();
}

void Engine::Quit() { quitRequested = true; }

bool Engine::IsPaused() { return isPaused; }

void Engine::SetCloseHandler(std::function<bool()> handler) { closeHandler = std::move(handler); }

}  // namespace mg
