/*
 * Sets up the command line, then runs the script from standard input against a driver and writes
 * to standard output. The size and clock callbacks fill the same options that the driver is built
 * from, inside the function given to RunProgram. A size or clock that does not parse throws a
 * ValidationError naming its option.
 */
#include "app/CommandLine.h"
#include "drive/Driver.h"
#include "drive/Script.h"

using namespace mg;

namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 4096;

constexpr const char* kCommandHelp = R"(The script comes on standard input, one command a line; # starts a comment.
A TARGET is "visible text", a node name, or X Y in picture pixels from the top left.

  wait S | ready | until TARGET [S] | away S
  tap TARGET | hold TARGET S | drag X Y X Y S | pinch FACTOR | back | type "TEXT"
  play tutorial | play step | play level N | monkey S | recover
  shot FILE | texts | buttons | state | calls | stats | kill)";

Int2 ParseSize(const std::string& text) {
    Int2 size(0);
    int length = 0;
    std::sscanf(text.c_str(), "%4dx%4d%n", &size.x, &size.y, &length);
    // %n stores how many characters were read, and length stays 0 if the pattern fails. "540x960p"
    // gives 7 but is 8 long, so it is refused. Empty text passes the length test with 0 and fails
    // the range test instead.
    if (length != std::ssize(text) || glm::clamp(size, kSmallestSide, kLargestSide) != size) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 4096");
    }
    return size;
}

DateTime ParseClock(const std::string& text) {
    if (const auto time = ParseIsoTime(text)) return *time;
    throw CLI::ValidationError("--clock", "expected a time such as 2026-01-15T10:00:00Z");
}

}  // namespace

int main(int argc, char** argv) {
    drive::DriveOptions options;
    CLI::App app("Plays Marrowgate without a display, from a script.", "marrowgate-drive");
    app.footer(kCommandHelp);
    AddGameOptions(app, options.game);
    // get_option finds only what is registered already, so AddGameOptions must come first.
    app.get_option("--data")->required();
    app.add_option("--seed", options.game.seed, "Decides all chance (1)");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The picture's size (540x960)");
    app.add_option_function<std::string>(
        "--clock", [&](const std::string& text) { options.clock = ParseClock(text); },
        "The time at the start (2026-01-15T10:00:00Z)");

    return RunProgram(app, argc, argv, [&] {
        drive::Driver driver(options);
        drive::RunScript(driver, std::cin, std::cout);
    });
}
