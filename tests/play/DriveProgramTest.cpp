#include "harness/PlayTest.h"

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
