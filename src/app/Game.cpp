#include "app/Game.h"

#include <random>

#include "app/GameScene.h"
#include "core/content/Settings.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/device/DesktopDevice.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Paths.h"
#include "server/Server.h"

namespace mg {
namespace {

constexpr const char* kSceneName = "Start";

std::filesystem::path ChooseDataFolder(const GameOptions& options) {
    Paths::RequireContent();
    return options.dataFolder.empty() ? Paths::DefaultData(options.serverUrl) : options.dataFolder;
}

}  // namespace

Game::Game(const GameOptions& options) : m_DataFolder(ChooseDataFolder(options)) {
    Settings::Load();
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.hasWindow) Audio::Open();
    Device::Install(MakeDesktopDevice({.platform = options.platform, .hasWindow = options.hasWindow}));

    Scene::Define(kSceneName, BuildGameScene);
    Scene::LoadNow(kSceneName);
}

Game::~Game() { Engine::Shutdown(); }

}  // namespace mg
