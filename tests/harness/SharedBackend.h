#pragma once

// A backend that outlasts launches, and installations of the game that join it.

#include <atomic>
#include <memory>
#include <vector>

#include "harness/PlayTest.h"
#include "server/Server.h"

namespace mg {

class SharedBackend {
public:
    SharedBackend();

    server::Server* operator->() { return &m_Server; }
    // The server's clock stands still; every launch starts at its time.
    DateTime Now() const { return m_Now; }
    void Advance(double seconds) { m_Now = AddSeconds(m_Now, seconds); }
    // Until it is called again.
    void Break(std::string call, server::Fault fault);
    // Changes the database behind the server's back, even past its own limits, as a hand or another build could.
    void Tamper(const std::string& statement, const std::vector<std::string>& parameters);
    // The next `times` requests of the call fail with the fault, and the later ones are answered. Until it is called
    // again, or Break is.
    void Fail(std::string call, server::Fault fault, int times);
    // The next requests of the call meet these faults in turn (None answers), and the later ones are answered.
    void FailInTurn(std::string call, std::vector<server::Fault> faults);
    // The requests of the call given to Fail that have arrived since.
    int Requests() const { return *m_Requests; }

private:
    TempFolder m_Folder;
    std::atomic<DateTime> m_Now = drive::DriveOptions().clock;
    server::Server m_Server;
    std::shared_ptr<std::atomic<int>> m_Requests = std::make_shared<std::atomic<int>>(0);
};

// The script lines that start a launch. On the shared clock no time has passed since the last, so no time-away
// report opens.
inline const std::string kEnterShop = "ready\n";

class Install {
public:
    explicit Install(SharedBackend& backend, std::string platform = "other",
                     const nlohmann::json& settings = kSkipTutorial);

    const TempFolder& Folder() const { return m_Folder; }
    // A whole run in a process of its own, which must end well.
    LaunchResult Launch(const std::string& script) const;
    // A short visit: the player state once loaded, with the members of `stats` added.
    nlohmann::json Visit() const;
    void DeleteSaves() const;

private:
    SharedBackend& m_Backend;
    std::string m_Platform;
    TempFolder m_Folder;
};

}  // namespace mg
