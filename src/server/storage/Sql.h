#pragma once

// One connection to the database. Statements mark their parameters with "?", are prepared once and kept, and are
// written so that SQLite and PostgreSQL both run them.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace soci {
class session;
}
struct pg_result;

namespace mg::server {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The database is not running or cannot be reached, and may well be back later.
struct DatabaseAway : DatabaseError {
    using DatabaseError::DatabaseError;
};

// The database takes no more connections, because too many are open to it.
struct DatabaseFull : DatabaseError {
    using DatabaseError::DatabaseError;
};

// PostgreSQL refused a write that would have given a second row the key of one that exists. The connection is fine.
struct DuplicateKey : DatabaseError {
    using DatabaseError::DatabaseError;
};

enum class Dialect { Sqlite, Postgres };

// What PostgreSQL answered to a statement, freed with it.
using PostgresResult = std::unique_ptr<pg_result, void (*)(pg_result*)>;

// A parameter or a result column. Both databases take and give numbers as text, so that is the only form.
class Cell {
public:
    Cell(std::string text) : m_Text(std::move(text)) {}
    Cell(std::string_view text) : m_Text(text) {}
    Cell(const char* text) : m_Text(text) {}
    Cell(std::int64_t number) : m_Text(std::to_string(number)) {}
    Cell(int number) : m_Text(std::to_string(number)) {}

    const std::string& Text() const { return m_Text; }
    std::int64_t Number() const;
    int Int() const { return static_cast<int>(Number()); }

private:
    std::string m_Text;
};

using Row = std::vector<Cell>;

class Sql {
public:
    // `target` is a file for SQLite and an address for PostgreSQL.
    Sql(Dialect dialect, const std::string& target);
    ~Sql();

    // Returns how many rows were changed.
    std::int64_t Run(std::string_view statement, const Row& parameters = {});
    std::vector<Row> Rows(int columns, std::string_view query, const Row& parameters = {});
    // The first column of every row.
    std::vector<std::string> Texts(std::string_view query, const Row& parameters = {});
    // The first column of the first row.
    std::optional<std::string> Text(std::string_view query, const Row& parameters = {});
    // The same as a number; 0 when there is no row.
    std::int64_t Number(std::string_view query, const Row& parameters = {});

    // The query, made to keep other writers off its rows until the transaction ends.
    std::string Locking(std::string_view query) const;

    // Binary content goes in through this parameter, given as Bytes(...), and comes out through RowsWithBytes.
    std::string_view BytesParameter() const;
    Cell Bytes(std::string_view bytes) const;
    // The same as Run with Bytes(bytes) as the first parameter and the others after it, but the bytes go as they are:
    // SQLite reads them where they lie, and PostgreSQL is sent them in binary, not as twice as many digits.
    std::int64_t RunWithBytes(std::string_view statement, std::string_view bytes, const Row& parameters);
    // The same as Rows for a query whose last column is binary content, which comes as it is. PostgreSQL sends the
    // whole row in binary, in which only text reads as text: the columns before the last must be of type TEXT, cast
    // where they are not.
    std::vector<Row> RowsWithBytes(int columns, std::string_view query, const Row& parameters);
    Dialect GetDialect() const { return m_Dialect; }
    // False when the database has closed this idle PostgreSQL connection or sent something unasked on it. It looks
    // only at what has already arrived, without a round trip.
    bool IsStillOpen() const;
    // SQLite only: `committed` is told, after each commit on this connection, how many pages the write-ahead log then
    // holds. From then on this connection no longer copies the log back into the file by itself.
    void WatchLog(std::function<void(int pages)> committed);
    // SQLite only: the path of the write-ahead log, beside the file that the database's path leads to.
    std::string LogFile() const;

private:
    struct Prepared;
    Prepared& Bind(std::string_view statement, int columns, const Row& parameters);
    std::int64_t RunWithBinaryBytes(std::string_view statement, std::string_view bytes, const Row& parameters);
    std::vector<Row> RowsWithBinaryBytes(int columns, std::string_view query, const Row& parameters);
    // The name under which PostgreSQL has the statement prepared on this connection, preparing it the first time.
    const std::string& PreparedOnPostgres(std::string_view statement);
    // Runs the statement on PostgreSQL through its own library, which SOCI would only wrap at a cost, and asks for the
    // rows in text (0) or binary (1).
    PostgresResult RunOnPostgres(std::string_view statement, const Row& parameters, int resultForm);

    Dialect m_Dialect;
    // Apart, so that it stays where SQLite was told it is when the connection moves, and outlives the session.
    std::unique_ptr<std::function<void(int)>> m_LogWatch;
    std::unique_ptr<soci::session> m_Session;
    std::map<std::string, std::unique_ptr<Prepared>, std::less<>> m_Prepared;
    // SQLite's own statements, for what SOCI would copy.
    struct Native;
    std::map<std::string, std::unique_ptr<Native>, std::less<>> m_Native;
    // PostgreSQL's statements, by the names they were prepared under.
    std::map<std::string, std::string, std::less<>> m_OnPostgres;
};

}  // namespace mg::server
