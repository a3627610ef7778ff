// The real program, ended by SIGKILL at moments that it does not choose.

#include <fstream>
#include <random>
#include <thread>

#include "core/player/CSaveLoad.h"
#include "engine/storage/Paths.h"
#include "harness/PlayTest.h"
#include "harness/PreparedShop.h"
#include "play/Soak.h"
#include "server_rig/ChildProcess.h"

namespace mg {
namespace {

using nlohmann::json;
using server::ChildProcess;

// What only the player changes, and so not the frame that passes between a save and the look at it.
constexpr const char* kSteadyMembers[] = {"m_LastLoginBackendID", "m_LastLocalExitTime", "m_PlacedObjectDataList",
                                          "m_IsRoomUnlocked",     "m_PackOpenCount",     "m_PlayerName"};
constexpr int kSavesInAScript = 200;
constexpr int kKilled = 128 + SIGKILL;

class KillTest : public PlayTest {
protected:
    KillTest() {
        Start(kSkipTutorial);
        PrepareShop(*m_Driver, ShopSize::Middling);
        Play("away 1");
        m_LastSave = Play("state");
        m_Clock = Time::UtcNow();
        m_Driver.reset();

        // It prints the state as read from disk and as the shop opens, and then after each save.
        std::ofstream script(m_Scratch / "script");
        script << "wait 0.04\nstate\nready\nstate\nstats\n";
        for (int i = 0; i < kSavesInAScript; ++i) script << "monkey 0.5\naway 1\nstate\n";
    }

    ChildProcess Spawn() {
        m_Clock = AddSeconds(m_Clock, 600);
        return ChildProcess({"/bin/sh", "-c",
                             fmt::format("exec '{}' --data '{}' --seed {} --clock {} <'{}' 2>'{}'",
                                         (Paths::Content().parent_path() / "bin/marrowgate-drive").string(),
                                         m_Folder.Path().string(), m_Chance(), FormatIsoTime(m_Clock),
                                         (m_Scratch / "script").string(), (m_Scratch / "log").string())});
    }

    // Null for a line that the kill has cut short.
    static json Answer(ChildProcess& game) {
        const std::string line = game.ReadLine();
        return line.ends_with('\n') ? json::parse(line) : json();
    }

    void ExpectLastSave(ChildProcess& game) {
        const json loaded = Answer(game), opened = Answer(game), stats = Answer(game);
        ASSERT_FALSE(stats.is_null()) << std::ifstream(m_Scratch / "log").rdbuf();
        // A save may have been completed that the script had no time to tell of.
        ASSERT_GE(loaded["m_SaveIndex"], m_LastSave["m_SaveIndex"]);
        for (const char* member : kSteadyMembers) {
            if (loaded["m_SaveIndex"] == m_LastSave["m_SaveIndex"]) {
                EXPECT_EQ(loaded.at(member), m_LastSave.at(member)) << member;
            }
        }
        EXPECT_EQ(opened["m_PlacedObjectDataList"], loaded["m_PlacedObjectDataList"]);
        EXPECT_EQ(stats["sceneLoads"], 1) << "the save gave way to the cloud copy or to a new game";
        EXPECT_EQ(stats["errors"], 0);
        m_LastSave = loaded;
    }

    // Keeps reading, because the game stands still while the pipe is full.
    void PlayUntilKilled(ChildProcess& game, bool insideASave) {
        const auto delay = std::chrono::microseconds(m_Chance() % 100'000);
        std::jthread killer([&](std::stop_token ended) {
            std::this_thread::sleep_for(delay);
            // The draft that an earlier kill has left must go first.
            for (const bool isThere : {false, true}) {
                while (insideASave && !ended.stop_requested() && std::filesystem::exists(m_Draft) != isThere) {
                }
            }
            game.Signal(SIGKILL);
        });
        for (json state; !(state = Answer(game)).is_null();) m_LastSave = state;
        killer = {};
        EXPECT_EQ(game.Wait(), kKilled) << std::ifstream(m_Scratch / "log").rdbuf();
    }

    void KillWhileStarting() {
        ChildProcess game = Spawn();
        std::this_thread::sleep_for(std::chrono::microseconds(m_Chance() % 400'000));
        EXPECT_EQ(game.End(SIGKILL), kKilled);
    }

    TempFolder m_Scratch;
    const std::filesystem::path m_Draft = m_Folder / (std::string(CSaveLoad::m_FileName) + ".tmp");
    std::minstd_rand m_Chance;
    DateTime m_Clock;
    json m_LastSave;
};

TEST_F(KillTest, TheGameAlwaysStartsAgainOnItsLastCompletedSave) {
    const int kills = TrialLength(8, 200);
    int kill = 0, unfinishedSaves = 0;
    for (; kill < kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("before kill {}", kill));
        if (kill % 4 == 3) {
            KillWhileStarting();
            continue;
        }
        ChildProcess game = Spawn();
        ExpectLastSave(game);
        const bool insideASave = kill % 2 == 0;
        PlayUntilKilled(game, insideASave);
        unfinishedSaves += insideASave && std::filesystem::exists(m_Draft);
    }
    ChildProcess game = Spawn();
    ExpectLastSave(game);
    fmt::print("{} kills, {} of them with a save half written\n", kill, unfinishedSaves);
}

}  // namespace
}  // namespace mg
