/*
 * Loads the monster recipes and then either renders every picture into a folder or writes one
 * contact sheet and prints what is on it. The exit code is 0 on success, 1 when the work fails and
 * 2 when the arguments are wrong.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "art/Pictures.h"

int main(int argc, char** argv) {
    // One output variable serves as the folder of render and as the file of sheet, because exactly
    // one subcommand is accepted.
    std::string recipes = MG_ART_RECIPES, output, set;
    std::vector<std::string> words;
    bool keepSvg = false;

    CLI::App app("Draws the monsters of the cards from their recipes.", "marrowgate-art");
    app.require_subcommand(1);
    app.add_option("--recipes", recipes, "Folder of .art files")->check(CLI::ExistingDirectory);
    CLI::App* render = app.add_subcommand("render", "Write every picture into a folder");
    render->add_option("folder", output)->required();
    render->add_flag("--svg", keepSvg, "Also write each picture's SVG");
    CLI::App* sheet = app.add_subcommand("sheet", "Write a contact sheet and list what is on it");
    sheet->add_option("file", output, "The PNG to write")->required();
    sheet->add_option("words", words, "Parts of monster names or of recipe file names")->required();
    sheet->add_option("--set", set, "Show the monsters of this set, in its style");

    try {
        app.parse(argc, argv);
        const auto library = mg::art::Library::Load(recipes);
        if (*render) mg::art::RenderAll(library, output, keepSvg);
        if (*sheet) fmt::print("{}\n", fmt::join(mg::art::RenderSheet(library, set, words, output), " "));
        return 0;
    } catch (const CLI::Success& help) {
        // Help arrives as an exception too. CLI::Success derives from CLI::ParseError, and that
        // from std::exception, so the handlers must stay in this order or help would end with code
        // 2.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "marrowgate-art: {}\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "marrowgate-art: {}\n", error.what());
        return 1;
    }
}
