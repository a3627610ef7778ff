#include <fmt/format.h>

#include "harness/PlayTest.h"
#include "server_rig/ChildProcess.h"

namespace mg {
namespace {

using testing::HasSubstr;
using DriveProgramTest = PlayTest;

TEST_F(DriveProgramTest, ABadArgumentGivesOneLineAndStatusTwo) {
    for (const char* command :
         {"marrowgate-drive", "marrowgate-drive --data d --size 5", "marrowgate-drive --data d --clock noon",
          "marrowgate-drive --data d --platform toaster", "marrowgate --server nowhere", "marrowgate --what",
          "marrowgate-server --what", "marrowgate-content --what"}) {
        const auto run = RunProgram(command);
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_EQ(std::ranges::count(run.err, '\n'), 1) << command << ": " << run.err;
    }
}

TEST_F(DriveProgramTest, ACommandThatCannotBeCarriedOutNamesItsLine) {
    for (const std::string line : {"tap \"No such text\"", "until Nothing 0.1", "wait soon", "dance", "texts now"}) {
        const auto run = Launch("# a comment\n" + line + "\nstats");
        EXPECT_EQ(run.status, 1) << line;
        EXPECT_THAT(run.log, HasSubstr("line 2: " + line));
        EXPECT_TRUE(run.answers.empty());
    }
}

// An operator's settings.json that would break the game later stops it at the start, with the file and the field.
TEST_F(DriveProgramTest, AnUnusableSettingStopsTheStartAndIsNamed) {
    for (const char* field : {"m_PathfindingOutsideShopPathList", "m_PathfindingVehicleToShopOutsideList"}) {
        Configure({{"m_ForceFinishTutorial", true}, {field, nlohmann::json::array()}});
        const auto run = Launch("ready\nstats");
        EXPECT_EQ(run.status, 1) << field;
        EXPECT_THAT(run.log, HasSubstr(fmt::format("settings.json: {}: ", field)));
        EXPECT_TRUE(run.answers.empty()) << field;
    }
}

// A TLS server with a certificate of its own making, which nobody trusts.
struct SelfSignedServer {
    SelfSignedServer() {
        const auto key = folder / "key.pem", certificate = folder / "certificate.pem";
        server::ChildProcess made({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                                   "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", certificate});
        const std::string output = made.ReadAll();
        if (made.Wait() != 0) throw std::runtime_error(output);
        // The server takes a port of the system's choosing and names it, so that no other program can take it first.
        process.emplace(std::vector<std::string>{"/usr/bin/openssl", "s_server", "-accept", "127.0.0.1:0", "-cert",
                                                 certificate, "-key", key, "-www"},
                        server::ChildProcess::Options{.endSignal = SIGTERM});
        constexpr std::string_view kAccepting = "ACCEPT 127.0.0.1:";
        for (std::string said;;) {
            const std::string line = process->ReadLine();
            said += line;
            if (line.empty()) throw std::runtime_error("The TLS server did not start: " + said);
            if (line.starts_with(kAccepting)) {
                port = std::stoi(line.substr(kAccepting.size()));
                return;
            }
        }
    }

    TempFolder folder;
    int port = 0;
    std::optional<server::ChildProcess> process;
};

// The operator of a server that cannot be reached reads why, at once and once, not only that the loading failed.
TEST_F(DriveProgramTest, AServerThatCannotBeReachedIsToldWhyOnce) {
    const SelfSignedServer untrusted;
    const std::pair<std::string, std::string> cases[] = {
        {"http://127.0.0.1:1", "Connection refused"},
        {fmt::format("https://127.0.0.1:{}", untrusted.port), "self-signed certificate"}};
    Configure(kSkipTutorial);
    for (const auto& [url, told] : cases) {
        const auto run = Launch("wait 40\nstats", "--server " + url);
        ASSERT_EQ(run.status, 0) << run.log;
        ASSERT_NE(run.log.find(told), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find(told), run.log.rfind(told)) << url;
        EXPECT_LT(run.log.find(told), run.log.find("Loading problem")) << url;
    }
}

TEST_F(DriveProgramTest, TheClockIsVirtual) {
    const auto run = Launch("wait 2\naway 3600\nstats", "--clock 2030-05-06T07:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.answers[0]["clock"], "2030-05-06T08:00:02Z");
    EXPECT_EQ(run.answers[0]["frames"], 121);
}

// The offscreen context lives to the end of the process, and must not be taken for a leak when that comes.
TEST_F(DriveProgramTest, AShotIsWrittenAndTheRunEndsWell) {
    const auto picture = m_Folder / "shop.png";
    const auto run = Launch(fmt::format("ready\nshot {}\nstats", picture.string()), "--size 120x200");
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.answers.size(), 1u);
    ASSERT_TRUE(std::filesystem::exists(picture));
    EXPECT_GT(std::filesystem::file_size(picture), 100u);
}

}  // namespace
}  // namespace mg
