#pragma once

// The backend: an HTTP server on a database. The game runs one in its own process, and marrowgate-server runs the
// same one for many players. It listens from construction until Stop or destruction.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/Clock.h"
#include "server/Fault.h"

namespace mg::server {

struct ServerOptions {
    // A SQLite file, or "postgresql://...".
    std::string database;
    // How many connections the process may hold at once to a PostgreSQL database, opened as the load asks for them:
    // one for each client whose call is at the database, up to this many. When the database takes no more, the
    // process makes do with those it holds. SQLite takes one writer at a time, whatever this says.
    int databaseConnections = 64;
    std::string host = "127.0.0.1";
    // 0 takes any free port.
    int port = 0;
    // Holds offers.json, rewards.json and quests.json.
    std::filesystem::path contentFolder;
    // Its PNG files are served under /art/.
    std::filesystem::path artFolder;
    // Called on the server's threads, and only while a request or one of the operations below is under way.
    Clock clock = SystemTime;
    // A request must arrive whole within this time, and its answer be taken within it.
    std::chrono::milliseconds requestTimeout = std::chrono::seconds(30);
    // Beyond this, a new connection displaces the one that has kept the server waiting longest.
    int maxConnections = 512;
};

class Server {
public:
    // Throws std::runtime_error when the content, the database or the address cannot be used.
    explicit Server(ServerOptions options);
    ~Server();

    int Port() const;
    // "http://127.0.0.1:PORT"
    std::string Url() const;
    // Answers the requests under way, then closes every connection.
    void Stop();

    // Runs one of the operator's commands, such as {"gems", id, "100"}, and returns what it prints.
    // Throws std::invalid_argument when the command cannot be carried out as written.
    std::string Operate(const std::vector<std::string>& command);
    // Erases the accounts and file addresses whose time has come. Requests do this too, about once a minute.
    void Sweep();

    // For tests; an empty hook ends the faults.
    void SetRequestHook(RequestHook hook);

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};

}  // namespace mg::server
