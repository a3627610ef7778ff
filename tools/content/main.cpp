// marrowgate-content: checks and edits the content tables.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <random>

#include "content/ContentCheck.h"
#include "content/ModelSheet.h"
#include "content/SO_Editor_CopyPaste.h"
#include "content/UnlockPlan.h"
#include "core/content/LevelList.h"
#include "engine/render/Model.h"
#include "engine/storage/Paths.h"

namespace mg {
namespace {

// Parse errors and std::invalid_argument end the program with 2; findings of the check and other
// exceptions end it with 1.
constexpr int kContentFault = 1;
constexpr int kBadArgument = 2;

struct Options {
    std::filesystem::path folder = Paths::Content();
    bool write = false;
    CopyRequest copy;
    RecordChoice derive;
    bool deriveAll = false;
    // Differs from run to run. To save the very draw that was shown without --write, give both
    // runs the same --seed.
    std::uint64_t seed = std::random_device{}();
    std::string modelPrefix;
    std::filesystem::path picture;
};

// The callback runs during the parse, when this function has long returned: it owns a copy of the
// flag, but holds `value` by reference, so `value` must live until the parse is over. An unknown
// name becomes a parse error, which main ends with status 2.
template <class Enum>
CLI::Option* AddNameOption(CLI::App& command, const std::string& flag, Enum& value, const std::string& help) {
    const auto parse = [&value, flag](const std::string& name) {
        const auto member = ParseEnum<Enum>(name);
        if (!member) throw CLI::ValidationError(flag, "unknown name \"" + name + '"');
        value = *member;
    };
    return command.add_option_function<std::string>(flag, parse, help)->type_name("NAME");
}

// The prefix keeps the two uses apart: copy passes "--to-" and gets --to-object, derive passes
// "--" and gets --object.
void AddChoiceOptions(CLI::App& command, const std::string& prefix, RecordChoice& choice) {
    AddNameOption(command, prefix + "object", choice.object, "The object to change, such as SmallShelf");
    AddNameOption(command, prefix + "vehicle", choice.vehicle, "The vehicle to change, such as Van");
    AddNameOption(command, prefix + "item", choice.item, "The item to change, such as RareCardPack");
}

void AddCopyOptions(CLI::App& command, CopyRequest& copy) {
    AddNameOption(command, "--list", copy.list, "Money, Fame, Time, Capacity, Booster or Requirement")->required();
    CLI::Option* object = AddNameOption(command, "--from-object", copy.from.object, "The object to copy from");
    // The parser refuses both sources at once.
    AddNameOption(command, "--from-item", copy.from.item, "The item to copy from")->excludes(object);
    AddChoiceOptions(command, "--to-", copy.to);
    command.add_option("--multiply", copy.multiply, "Multiplies each amount of money and each whole number");
    command.add_option("--add", copy.add, "Then added to each whole number");
    // ReadMoney takes a JSON value, so the bare text is first put in quotes: 1.5K is parsed as the
    // JSON string "1.5K".
    const auto parseMoney = [&copy](const std::string& text) {
        copy.addMoney = ReadMoney(Json::Parse('"' + text + '"', "--add-money"));
    };
    command.add_option_function<std::string>("--add-money", parseMoney,
                                             "Then added to each amount of money, such as 1.5K");
    command.add_option("--add-power", copy.addBoost.powerLevel, "Added to each booster power");
    command.add_flag("--per-level", copy.addPowerPerLevel, "Adds that power once for each level");
    command.add_option("--add-range", copy.addBoost.range, "Added to each booster range");
}

void DeclareCommands(CLI::App& app, Options& options) {
    // Exactly one subcommand has to be given, which main relies on when it takes the front one.
    // Subcommands inherit the fallthrough setting as they are added, so it must be set before
    // them; it lets --content and --write stand after the command's name too.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--content", options.folder, "The content folder")->check(CLI::ExistingDirectory);
    app.add_flag("--write", options.write, "Saves the changes; without it they are only shown");

    app.add_subcommand("check", "Tests the tables against every limit that the game puts on them, and every language");
    AddCopyOptions(*app.add_subcommand("copy", "Copies a per-level list, scaled, to other records"), options.copy);
    CLI::App& derive =
        *app.add_subcommand("derive", "Sets building limits and level requirements from the unlock plan");
    AddChoiceOptions(derive, "--", options.derive);
    derive.add_flag("--all", options.deriveAll, "Every displayed shelf and booster, item and vehicle");
    // At least one option is needed, so a bare derive fails in the parse. With --all, Edit ignores
    // the single choices.
    derive.require_option();
    app.add_subcommand("plan", "Counts how often the unlock plan lists each item, object and vehicle");
    app.add_subcommand("robots", "Lists the robots' identifiers as words");
    app.add_subcommand("cats", "Rebuilds the cat job cards with random rarities and strengths")
        ->add_option("--seed", options.seed, "Repeats a draw");
    CLI::App& sheet = *app.add_subcommand("sheet", "Draws the game's models side by side and lists their triangles");
    // Positional arguments, filled in the order in which they are added: the prefix, then the
    // picture.
    sheet.add_option("prefix", options.modelPrefix, "How the models' names begin, such as objects/")->required();
    sheet.add_option("picture", options.picture, "The PNG file to write")->required();
}

void Print(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) fmt::print("{}\n", line);
}

// Findings about languages follow those about the tables. A single finding of either kind is
// enough for status 1.
int Check(const Options& options) {
    std::vector<std::string> findings = CheckContent(GameContent::Load(options.folder), options.folder);
    std::ranges::move(CheckLanguages(options.folder), std::back_inserter(findings));
    Print(findings);
    if (findings.empty()) fmt::print("The content is sound.\n");
    return findings.empty() ? 0 : kContentFault;
}

// Save comes after the edit, so an edit that throws leaves the files unsaved. The generator is
// built for all three commands, but only cats draws from it.
void Edit(const std::string& command, const Options& options) {
    SO_Editor_CopyPaste editor(options.folder);
    Generator chance(options.seed);
    if (command == "copy") Print(editor.CopyPaste(options.copy));
    if (command == "derive") Print(options.deriveAll ? editor.DeriveAll() : editor.Derive(options.derive));
    if (command == "cats") Print(editor.RebuildCatJobs(chance));
    if (options.write) {
        editor.Save();
    } else {
        // Goes to stderr, so that the list of changes can be redirected without this notice in it.
        fmt::print(stderr, "Nothing was saved: add --write.\n");
    }
}

void WriteSheet(const Options& options) {
    const std::vector<std::string> models = Models::Names(options.modelPrefix);
    // Thrown before anything is drawn, and as an invalid_argument, so that main answers a mistyped
    // prefix with status 2.
    if (models.empty()) throw std::invalid_argument("no model's name begins with \"" + options.modelPrefix + '"');
    for (const std::string& model : models) fmt::print("{} {}\n", model, Models::Get(model)->TriangleCount());
    if (!DrawModelSheet(models).SavePng(options.picture)) {
        throw std::invalid_argument("cannot write " + options.picture.string());
    }
}

// The last branch takes the names that are not handled above it: copy, derive and cats. A new
// subcommand needs a branch of its own, or it lands in Edit, matches nothing there and, with
// --write, still saves.
int Run(const std::string& command, const Options& options) {
    if (command == "check") return Check(options);
    if (command == "plan") {
        // UnlockPlan keeps a reference to the shelves of this temporary content, which lives until
        // the end of the statement. Storing the plan in a variable would leave that reference
        // dangling.
        Print(UnlockPlan(GameContent::Load(options.folder).shelves).Tally());
    } else if (command == "sheet") {
        WriteSheet(options);
    } else if (command == "robots") {
        Print(SO_Editor_CopyPaste::RobotNames());
    } else {
        Edit(command, options);
    }
    return 0;
}

int Fail(const std::exception& error, int status) {
    fmt::print(stderr, "marrowgate-content: {}\n", error.what());
    return status;
}

}  // namespace
}  // namespace mg

int main(int argc, char** argv) {
    CLI::App app("Checks and edits Marrowgate's content tables.", "marrowgate-content");
    // The declared options write into this object by reference, so it has to outlive the parse.
    mg::Options options;
    mg::DeclareCommands(app, options);
    // A request for help leaves the parse as a CLI::Success, which is a std::exception as well.
    // Its handler must come first, or help would end as a bad argument.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        return mg::Fail(error, mg::kBadArgument);
    }
    // Here too the order of the handlers decides: std::invalid_argument is also a std::exception
    // and would otherwise end with status 1.
    try {
        return mg::Run(app.get_subcommands().front()->get_name(), options);
    } catch (const std::invalid_argument& error) {
        return mg::Fail(error, mg::kBadArgument);
    } catch (const std::exception& error) {
        return mg::Fail(error, mg::kContentFault);
    }
}
