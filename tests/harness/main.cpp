// marrowgate-prepare: leaves a prepared shop in a data folder, for marrowgate or marrowgate-drive to open.

#include <fstream>

#include "app/CommandLine.h"
#include "drive/Driver.h"
#include "harness/PreparedShop.h"

using namespace mg;

int main(int argc, char** argv) {
    std::string size;
    drive::DriveOptions options;
    CLI::App app("Leaves a prepared shop in a new data folder.", "marrowgate-prepare");
    app.add_option("size", size)->required()->check(CLI::IsMember({"Small", "Middling", "Full"}));
    // A path that exists is refused, so a shop already being played cannot be overwritten.
    app.add_option("folder", options.game.dataFolder)->required()->check(CLI::NonexistentPath);

    return RunProgram(app, argc, argv, [&] {
        std::filesystem::create_directories(options.game.dataFolder);
        // Written before the driver is made, so that the game finds the setting when it starts.
        std::ofstream(options.game.dataFolder / "settings.json") << R"({"m_ForceFinishTutorial": true})" << '\n';
        drive::Driver driver(options);
        driver.Ready();
        // The parser has admitted only names of the enum, so the parsed value can be dereferenced.
        PrepareShop(driver, *ParseEnum<ShopSize>(size));
    });
}
