/*
 * Reads a script line by line and turns each into one call on the driver or one printed answer.
 * RunLine looks the first word up among the queries, then among the commands, whose handlers take
 * their own arguments from the remaining words. A failure anywhere in a line ends the script with
 * an error that carries the line's number and text.
 */
#include "drive/Script.h"

#include <fmt/format.h>

#include <cstdlib>
#include <istream>
#include <map>

#include "core/player/SaveFormat.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/Queries.h"
#include "drive/Recovery.h"
#include "drive/TutorialPlayer.h"
#include "drive/Words.h"
#include "drive/player/Player.h"
#include "engine/base/Log.h"

namespace mg::drive {
namespace {

using Command = void (*)(Driver&, Words&);
using Query = std::string (*)();

void Until(Driver& driver, Words& words) {
    const Target target = words.NextTarget();
    // The patience is optional: without a further word it is the default of 60 s.
    driver.Until(target, words.AtEnd() ? Driver::kDefaultPatience : words.NextAmount());
}

void Hold(Driver& driver, Words& words) {
    const Target target = words.NextTarget();
    driver.Hold(target, words.NextAmount());
}

void Drag(Driver& driver, Words& words) {
    const Vec2 from = words.NextPoint();
    const Vec2 to = words.NextPoint();
    driver.Drag(from, to, words.NextAmount());
}

// The word "level" must be followed by a number; the diary of that run goes to the log, not to the
// answers.
void Play(Driver& driver, Words& words) {
    const std::string goal = words.NextText();
    if (goal == "tutorial") return PlayTutorial(driver);
    if (goal == "step") return PlayTutorialStep(driver);
    if (goal != "level") throw DriveError("expected \"tutorial\", \"step\" or \"level N\"");
    Log::Message("The game so far:\n{}", FormatDiary(PlayToLevel(driver, ToInt(words.NextAmount()))));
}

// Handlers consume just the words they need and leave the check for surplus ones to RunLine.
// "kill" uses _Exit, which runs no destructors, so the game ends without any shutdown.
const std::map<std::string, Command> kCommands = {
    {"wait", [](Driver& driver, Words& words) { driver.Wait(words.NextAmount()); }},
    {"ready", [](Driver& driver, Words&) { driver.Ready(); }},
    {"until", Until},
    {"tap", [](Driver& driver, Words& words) { driver.Tap(words.NextTarget()); }},
    {"hold", Hold},
    {"drag", Drag},
    {"pinch", [](Driver& driver, Words& words) { driver.Pinch(words.NextAmount()); }},
    {"back", [](Driver& driver, Words&) { driver.Back(); }},
    {"type", [](Driver& driver, Words& words) { driver.Type(words.NextText()); }},
    {"away", [](Driver& driver, Words& words) { driver.Away(words.NextAmount()); }},
    {"play", Play},
    {"monkey", [](Driver& driver, Words& words) { RunMonkey(driver, words.NextAmount()); }},
    {"recover", [](Driver& driver, Words&) { RecoverShopFloor(driver); }},
    {"shot", [](Driver& driver, Words& words) { driver.Shot(words.NextText()); }},
    {"kill", [](Driver&, Words&) { std::_Exit(EXIT_SUCCESS); }},
};

const std::map<std::string, Query> kQueries = {
    {"texts", TextsJson}, {"buttons", ButtonsJson}, {"state", PlayerStateToJson},
    {"calls", CallsJson}, {"stats", StatsJson},
};

// A blank line does nothing.
void RunLine(Driver& driver, Words words, std::ostream& answers) {
    if (words.AtEnd()) return;
    const std::string name = words.NextText();
    if (const auto query = kQueries.find(name); query != kQueries.end()) {
        // Checked before the query runs, so a line with surplus words prints no answer.
        words.ExpectEnd();
        // endl flushes, so a program reading through a pipe gets the answer before the next line
        // runs.
        answers << query->second() << std::endl;
    } else if (const auto command = kCommands.find(name); command != kCommands.end()) {
        command->second(driver, words);
        // Can be checked only now that the handler has taken its words: a surplus word fails the
        // script after the command has already acted.
        words.ExpectEnd();
    } else {
        throw DriveError("there is no such command");
    }
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& answers) {
    std::string line;
    // Blank lines count too, so the number matches the line in the script. Words is built inside
    // the try, so its errors are numbered as well.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(driver, Words(line), answers);
        } catch (const std::runtime_error& error) {
            throw DriveError(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

}  // namespace mg::drive
