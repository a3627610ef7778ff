#include "server_rig/ScratchDatabase.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace mg::server {
namespace {

// Debian keeps the server's programs off the search path.
std::string PostgresProgram(const char* name) {
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql")) {
        if (const auto program = version.path() / "bin" / name; exists(program)) return program;
    }
    throw std::runtime_error("PostgreSQL is not installed");
}

}  // namespace

ScratchDatabase::ScratchDatabase(Dialect dialect, int maxConnections, std::vector<std::string> settings)
    : m_Dialect(dialect), m_MaxConnections(maxConnections), m_Settings(std::move(settings)) {
    if (dialect != Dialect::Postgres) return;
    // PostgreSQL refuses to run as root.
    HandToUnprivilegedUser(m_Folder.Path());
    ChildProcess init({PostgresProgram("initdb"), "-D", m_Folder / "data", "--no-sync", "--auth=trust",
                       "--username=postgres", "--encoding=UTF8", "--locale=C"},
                      {.dropRoot = true});
    const std::string output = init.ReadAll();
    if (init.Wait() != 0) throw std::runtime_error("initdb failed: " + output);
    Start();
}

std::string ScratchDatabase::Target() const {
    if (m_Dialect == Dialect::Sqlite) return m_Folder / "the backend.db";
    return "postgresql:///postgres?user=postgres&host=" + m_Folder.Path().string();
}

void ScratchDatabase::AddPasswordLogin(const std::string& user, const std::string& password) const {
    Sql sql = Connect();
    sql.Run(fmt::format("CREATE ROLE {} LOGIN PASSWORD '{}'", user, password));
    sql.Run(fmt::format("GRANT ALL ON SCHEMA public TO {}", user));
    // The first rule that fits decides.
    const auto rules = m_Folder / "data/pg_hba.conf";
    std::stringstream others;
    others << std::ifstream(rules).rdbuf();
    std::ofstream(rules) << fmt::format("local all {} scram-sha-256\n", user) << others.str();
    sql.Text("SELECT pg_reload_conf()");
}

std::string ScratchDatabase::Target(const std::string& user, const std::string& password) const {
    std::string target = fmt::format("postgresql:///postgres?user={}&host={}", user, m_Folder.Path().string());
    if (!password.empty()) target += "&password=" + password;
    return target;
}

void ScratchDatabase::Start() {
    // Nobody reads its output after the start, so it must stay too quiet to fill the pipe: statements that fail, such
    // as a repeated request's insert of a key that is taken, are left out, and only its own notes are written.
    std::vector<std::string> arguments = {
        PostgresProgram("postgres"), "-D", m_Folder / "data", "-k", m_Folder.Path(), "--listen_addresses=",
        "--log_checkpoints=off"};
    arguments.emplace_back("--log_min_messages=log");
    if (m_MaxConnections > 0) arguments.push_back(fmt::format("--max_connections={}", m_MaxConnections));
    for (const std::string& setting : m_Settings) arguments.push_back("--" + setting);
    m_Postgres.emplace(std::move(arguments), ChildProcess::Options{.dropRoot = true, .endSignal = SIGQUIT});
    for (std::string log; log.find("ready to accept connections") == std::string::npos;) {
        const std::string line = m_Postgres->ReadLine();
        if (line.empty()) throw std::runtime_error("PostgreSQL did not start: " + log);
        log += line;
    }
}

}  // namespace mg::server
