#pragma once

// One run of the game: its data folder, device, backend and scene. Whoever makes it then steps the Engine.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/device/DeviceTypes.h"
#include "engine/storage/DataFolder.h"

namespace mg {

namespace server {
class Server;
}

struct GameOptions {
    // Empty: the backend's default folder.
    std::filesystem::path dataFolder;
    // Empty: the embedded backend.
    std::string serverUrl;
    PlatformKind platform = PlatformKind::Other;
    // None: a different game every time.
    std::optional<std::uint64_t> seed;
    bool hasWindow = false;
};

class Game {
public:
    // Throws a std::runtime_error, with one line that says why, when the game cannot start.
    explicit Game(const GameOptions& options);
    // Runs the quit step.
    ~Game();

    // Null when the game has joined another backend.
    server::Server* EmbeddedBackend() const { return m_Backend.get(); }

private:
    DataFolder m_DataFolder;
    std::unique_ptr<server::Server> m_Backend;
};

}  // namespace mg
