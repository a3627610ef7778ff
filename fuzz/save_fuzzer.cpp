// Reads a save as the game reads its files, and plays a long time away on each one that the check accepts. A crash,
// a sanitizer's report or an error in the game's log is a finding: whatever passes the check must be playable.

#include <fstream>

#include "core/flow/CGameManager.h"
#include "core/player/CGameData.h"
#include "core/player/CPlayerData.h"
#include "core/player/CSaveLoad.h"
#include "core/player/SaveFormat.h"
#include "core/player/SaveValidation.h"
#include "drive/Driver.h"
#include "engine/base/Log.h"
#include "engine/text/Fonts.h"
#include "harness/PreparedShop.h"
#include "online/backend/BackendLogin.h"

namespace mg {
namespace {

constexpr double kDay = 86'400;
constexpr double kLongAway = 40 * kDay;
// The backend's sessions last a year; long before that, the game logs in afresh.
constexpr double kTimeBetweenLogins = 300 * kDay;

drive::Driver& TheGame() {
    static drive::Driver& driver = []() -> drive::Driver& {
        drive::DriveOptions options;
        options.game.dataFolder = std::filesystem::temp_directory_path() / fmt::format("save-fuzzer-{}", getpid());
        std::filesystem::create_directories(options.game.dataFolder);
        std::ofstream(options.game.dataFolder / "settings.json") << R"({"m_ForceFinishTutorial": true})" << '\n';
        // Lives to the end of the process, as a game does.
        auto& game = *new drive::Driver(options);
        game.Ready();
        DismissBriefReport(game);
        return game;
    }();
    return driver;
}

}  // namespace
}  // namespace mg

// The game starts before the first input, so that what it sets up once for the whole process is not taken for a leak.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mg::TheGame();
    // The system's font configuration is read once, at the first font, and keeps memory that it no longer points to.
    mg::Fonts::ForShaping(mg::Fonts::kMain);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mg;
    drive::Driver& game = TheGame();
    std::optional<CGameData> record = DecodeSave({reinterpret_cast<const char*>(data), size});
    if (!record || FindSaveProblem(*record)) return 0;

    static double timeSinceLogin = 0;
    if ((timeSinceLogin += kLongAway) > kTimeBetweenLogins) {
        BackendLogin::LogoutAndRestart();
        game.Ready();
        timeSinceLogin = kLongAway;
    }

    const int errors = Log::ErrorCount();
    // As when a copy is adopted: it is stamped with this account, player state is replaced at once, and the scene is
    // rebuilt from it. The record is played as it stands, without a comparison with the backend's copy.
    record->m_LastLoginBackendID = CSaveLoad::m_SavedGame.m_LastLoginBackendID;
    CSaveLoad::m_SavedGame = *record;
    CGameData::PropagateLoadData(*record);
    CPlayerData::m_CanCloudLoad = false;
    CGameManager::RestartGame();
    game.Ready();
    game.Away(kLongAway);
    game.Wait(2);
    if (Log::ErrorCount() != errors) {
        std::fprintf(stderr, "The game logged an error on a save that the check accepted.\n");
        std::abort();
    }
    return 0;
}
