/*
 * Runs the built programs as shell commands, and holds the one real game that a test may play
 * within its own process. Both ways take the same script lines: a launched run reads them from
 * standard input, the game in this process gets them through Play, and ParseLines turns the
 * printed lines into JSON answers. Start goes through Boot, which makes the driver that Play uses,
 * so one of the two must come before Play. Settings have to be written before that.
 */
#include "harness/PlayTest.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "drive/Script.h"
#include "engine/base/Log.h"
#include "engine/storage/Paths.h"
#include "harness/PreparedShop.h"

namespace mg {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::vector<nlohmann::json> ParseLines(const std::string& text) {
    std::vector<nlohmann::json> values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) values.push_back(nlohmann::json::parse(line));
    return values;
}

}  // namespace

ProgramResult RunProgram(const std::string& nameAndArguments, const std::string& input) {
    const TempFolder scratch;
    // The temporary stream closes at the end of this statement, so the input is complete on disk
    // before the shell opens it.
    std::ofstream(scratch / "in") << input;
    // The name and arguments stay unquoted, so the shell splits them into words and honours the
    // quotes a caller puts around a path.
    const auto command = fmt::format("cd '{}' && '{}'/{} <in >out 2>err", scratch.Path().string(),
                                     (Paths::Content().parent_path() / "bin").string(), nameAndArguments);
    const int status = std::system(command.c_str());
    // A status of -1 means that the shell did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(scratch / "out"), ReadAll(scratch / "err")};
}

LaunchResult LaunchDrive(const std::filesystem::path& data, const std::string& script, const std::string& arguments) {
    const auto run = RunProgram(fmt::format("marrowgate-drive --data '{}' {}", data.string(), arguments), script);
    return {run.status, ParseLines(run.out), run.err};
}

PlayTest::PlayTest() { m_Options.game.dataFolder = m_Folder.Path(); }

void PlayTest::TearDown() {
    // The game ends before the count is read, so errors logged while it shuts down fail the test
    // too.
    m_Driver.reset();
    if (!m_ErrorsExpected) {
        EXPECT_EQ(Log::ErrorCount(), 0) << "the game logged errors";
    }
}

void PlayTest::Configure(const nlohmann::json& settings) { std::ofstream(m_Folder / "settings.json") << settings; }

void PlayTest::Boot(const nlohmann::json& settings) {
    // The game's singletons end with the first game of a process; a second game would start without them and crash
    // somewhere in the building of its scene.
    static bool hasBooted = false;
    if (hasBooted) {
        std::fputs("A test process runs one game: run each such test in a process of its own, as ctest does.\n",
                   stderr);
        std::abort();
    }
    hasBooted = true;
    if (!settings.is_null()) Configure(settings);
    m_Driver.emplace(m_Options);
}

void PlayTest::Start(const nlohmann::json& settings) {
    Boot(settings);
    m_Driver->Ready();
    DismissBriefReport(*m_Driver);
}

nlohmann::json PlayTest::Play(const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream output;
    drive::RunScript(*m_Driver, lines, output);
    const auto answers = ParseLines(output.str());
    // A script without a query gives null.
    return answers.empty() ? nlohmann::json() : answers.back();
}

bool PlayTest::Shows(const std::string& text) const { return drive::Locate(drive::Target::Text(text)).has_value(); }

bool PlayTest::ShowsNode(const std::string& name) const { return drive::Locate(drive::Target::Name(name)).has_value(); }

LaunchResult PlayTest::Launch(const std::string& script, const std::string& arguments) {
    return LaunchDrive(m_Folder.Path(), script, arguments);
}

}  // namespace mg
