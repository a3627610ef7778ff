/*
 * Keeps a server alive inside the test process while installs, each with a data folder of its own,
 * reach it by URL from separate processes. Every launch is given the server's time, so only
 * Advance makes time pass between launches. Faults are injected by a request hook that compares
 * the name of the call and counts its arrivals.
 */
#include "harness/SharedBackend.h"

#include <fstream>
#include <limits>

#include "core/player/CSaveLoad.h"
#include "engine/storage/Paths.h"
#include "server/storage/Sql.h"

namespace mg {

// The database folder and the time are declared before the server, so they exist when it starts
// and outlast it.
SharedBackend::SharedBackend()
    : m_Server({.database = m_Folder / "backend.db",
                .contentFolder = Paths::Content(),
                .artFolder = Paths::Art(),
                .clock = [this] { return std::chrono::floor<std::chrono::seconds>(Now()); }}) {}

void SharedBackend::Break(std::string call, server::Fault fault) {
    Fail(std::move(call), fault, std::numeric_limits<int>::max());
}

void SharedBackend::Fail(std::string call, server::Fault fault, int times) {
    // The hook shares ownership of its counter, so a later call can start a new count without
    // pulling the old one from under a request.
    m_Requests = std::make_shared<std::atomic<int>>(0);
    m_Server.SetRequestHook([call, fault, times, requests = m_Requests](std::string_view name) {
        if (name != call) return server::Fault::None;
        // With times at 2, requests 1 and 2 meet the fault and the third is answered, though still
        // counted.
        return ++*requests <= times ? fault : server::Fault::None;
    });
}

void SharedBackend::FailInTurn(std::string call, std::vector<server::Fault> faults) {
    m_Requests = std::make_shared<std::atomic<int>>(0);
    m_Server.SetRequestHook([call, faults, requests = m_Requests](std::string_view name) {
        if (name != call) return server::Fault::None;
        const auto turn = static_cast<std::size_t>((*requests)++);
        return turn < faults.size() ? faults[turn] : server::Fault::None;
    });
}

void SharedBackend::Tamper(const std::string& statement, const std::vector<std::string>& parameters) {
    server::Sql sql(server::Dialect::Sqlite, m_Folder / "backend.db");
    // The setting holds for this connection alone.
    sql.Run("PRAGMA ignore_check_constraints = ON");
    sql.Run(statement, {parameters.begin(), parameters.end()});
}

Install::Install(SharedBackend& backend, std::string platform, const nlohmann::json& settings)
    : m_Backend(backend), m_Platform(std::move(platform)) {
    std::ofstream(m_Folder / "settings.json") << settings;
}

LaunchResult Install::Launch(const std::string& script) const {
    const LaunchResult run = LaunchDrive(m_Folder.Path(), script,
                                         fmt::format("--server {} --platform {} --clock {}", m_Backend->Url(),
                                                     m_Platform, FormatIsoTime(m_Backend.Now())));
    EXPECT_EQ(run.status, 0) << run.log;
    return run;
}

nlohmann::json Install::Visit() const {
    LaunchResult run = Launch("ready\nstate\nstats");
    // Of the three lines only `state` and `stats` answer, in that order.
    run.answers.at(0).update(run.answers.at(1));
    return run.answers[0];
}

void Install::DeleteSaves() const {
    for (const auto name : {CSaveLoad::m_FileName, CSaveLoad::m_BackupFileName, CSaveLoad::m_CloudFileName}) {
        std::filesystem::remove(m_Folder / name);
    }
}

}  // namespace mg
