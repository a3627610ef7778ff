/*
 * Starts a whole game in the constructor, where each step relies on earlier ones, and shuts the
 * engine down in the destructor. Settings load first because the device reads them, and the
 * backend's address is set before the scene loads.
 */
#include "app/Game.h"

#include <random>

#include "app/GameScene.h"
#include "app/Ports.h"
#include "core/content/GameContent.h"
#include "core/content/Settings.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/device/DesktopDevice.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Paths.h"
#include "online/client/BackendClient.h"
#include "server/Server.h"

namespace mg {
namespace {

constexpr const char* kSceneName = "Start";

std::filesystem::path ChooseDataFolder(const GameOptions& options) {
    // This runs in the member initializer, so absent content stops the start before the
    // constructor's body.
    Paths::RequireContent();
    return options.dataFolder.empty() ? Paths::DefaultData(options.serverUrl) : options.dataFolder;
}

// The backend follows the game's clock, rounded down to whole seconds: 10.9 becomes 10.
std::unique_ptr<server::Server> StartEmbeddedBackend() {
    return std::make_unique<server::Server>(server::ServerOptions{
        .database = Paths::Data() / "backend.db",
        .contentFolder = Paths::Content(),
        .artFolder = Paths::Art(),
        .clock = [] { return std::chrono::floor<std::chrono::seconds>(Time::UtcNow()); },
    });
}

}  // namespace

Game::Game(const GameOptions& options) : m_DataFolder(ChooseDataFolder(options)) {
    Settings::Load();
    // Read now, so that a broken table stops the start.
    GameContent::Get();
    // A given seed is used even if it is zero; otherwise the system supplies one.
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.hasWindow) Audio::Open();
    Device::Install(MakeDesktopDevice({.platform = options.platform,
                                       .hasWindow = options.hasWindow,
                                       .hasGameService = Settings::Get<bool>("deviceHasGameService"),
                                       .givesCredentials = Settings::Get<bool>("deviceGivesCredentials"),
                                       .allowsNotifications = Settings::Get<bool>("deviceAllowsNotifications")}));
    // Without a server address the game hosts its own backend, whose Url() can be asked for only
    // once it exists.
    if (options.serverUrl.empty()) m_Backend = StartEmbeddedBackend();
    BackendClient::SetBaseUrl(m_Backend ? m_Backend->Url() : options.serverUrl);

    Scene::Define(kSceneName, BuildGameScene);
    Scene::LoadNow(kSceneName);
    RequireAllPortsBound();
}

// The body runs before members are destroyed, so the embedded backend still exists during the
// shutdown.
Game::~Game() { Engine::Shutdown(); }

}  // namespace mg
