#pragma once

// The base of whole-game tests: the real game on its embedded backend, in a data folder of its own.
//
//     TEST_F(ShopTest, OpensTheCatalogue) {
//         Start(kSkipTutorial);
//         Play("tap BuildButton");
//         EXPECT_TRUE(Shows("Small Shelf"));
//     }
//
// A process can run one game, which lives on until the test ends so that the test can look into it. Earlier launches
// on the same data folder go through Launch, each in a process of its own. A test fails if the game logs an error.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "support/TempFolder.h"

namespace mg {

inline const nlohmann::json kSkipTutorial = {{"m_ForceFinishTutorial", true}};

struct LaunchResult {
    int status;
    // One for each query of the script.
    std::vector<nlohmann::json> answers;
    std::string log;
};

// Runs one of the built programs through the shell, with `input` on its standard input.
struct ProgramResult {
    int status;
    std::string out, err;
};
ProgramResult RunProgram(const std::string& nameAndArguments, const std::string& input = {});
LaunchResult LaunchDrive(const std::filesystem::path& data, const std::string& script, const std::string& arguments);

class PlayTest : public testing::Test {
protected:
    PlayTest();
    void TearDown() override;

    // Writes the data folder's settings.json.
    void Configure(const nlohmann::json& settings);
    // Starts the game in this process; Start also waits for the loading screen to hide.
    void Boot(const nlohmann::json& settings = nullptr);
    void Start(const nlohmann::json& settings = nullptr);
    // Carries out script lines, and gives the answer to the last query among them.
    nlohmann::json Play(const std::string& script);
    bool Shows(const std::string& text) const;
    bool ShowsNode(const std::string& name) const;

    // A whole run of marrowgate-drive on this test's data folder.
    LaunchResult Launch(const std::string& script, const std::string& arguments = {});

    TempFolder m_Folder;
    drive::DriveOptions m_Options;
    std::optional<drive::Driver> m_Driver;
    bool m_ErrorsExpected = false;
};

}  // namespace mg
