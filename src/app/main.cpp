#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/storage/Paths.h"
#include "engine/window/Window.h"

int main(int argc, char** argv) {
    CLI::App app("Run a trading-card shop.", "marrowgate");
    mg::GameOptions options{.hasWindow = true};
    mg::AddGameOptions(app, options);
    return mg::RunProgram(app, argc, argv, [&options] {
        mg::Paths::RequireContent();
        // The window comes first, so that a start without a display leaves the player's files alone.
        mg::Window window("Marrowgate");
        const mg::Game game(options);
        window.Run();
    });
}
