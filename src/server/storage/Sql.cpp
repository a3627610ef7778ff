/*
 * Runs SQL text on one SQLite or PostgreSQL connection and returns the rows as text cells. SOCI
 * opens both kinds of connection, but afterwards it runs only SQLite's ordinary statements.
 * PostgreSQL's go through libpq, and SQLite writes with binary content go through SQLite's own
 * functions, both on the handle taken out of the SOCI session. Each of these three ways keeps its
 * prepared statements in a map keyed by the statement's text, so a text is prepared at its first
 * use and found again later. Failures of the database leave as DatabaseError or a type derived
 * from it.
 */
#include "server/storage/Sql.h"

#include <soci/soci-config.h>
// Debian's SOCI is configured for Boost, whose headers it does not bring and we do not need.
#undef SOCI_HAVE_BOOST

#include <fmt/format.h>
#include <poll.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <algorithm>
#include <charconv>

namespace mg::server {
namespace {

// SOCI's full message repeats the parameters, which must stay out of the log.
template <class Action>
auto Checked(Action action) {
    try {
        return action();
    } catch (const soci::soci_error& error) {
        const std::string message = error.get_error_message();
        // Without a line break find gives npos, and substr then keeps the whole message.
        throw DatabaseError(message.substr(0, message.find('\n')));
    }
}

// SOCI's marks are ":p1", ":p2" and so on, and PostgreSQL's own "$1", "$2".
std::string NumberParameters(std::string_view statement, std::string_view mark = ":p") {
    // "a = ? AND b = ?" becomes "a = :p1 AND b = :p2", or "a = $1 AND b = $2" with the other mark.
    // A question mark inside a quoted literal is counted too, so a text holding one must be passed
    // as a parameter.
    std::string numbered;
    int count = 0;
    for (const char letter : statement) {
        numbered += letter == '?' ? fmt::format("{}{}", mark, ++count) : std::string{letter};
    }
    return numbered;
}

bool Says(std::string_view message, std::initializer_list<std::string_view> phrases) {
    return std::ranges::any_of(phrases, [&](std::string_view phrase) { return message.find(phrase) != message.npos; });
}

// The library's reason stands after a first line that is always the same. It names the address and the user, never
// the password.
[[noreturn]] void FailToConnect(const soci::soci_error& error) {
    const std::string message = error.get_error_message();
    // When there is no line break, npos + 1 wraps round to 0 and the whole message is taken as the
    // reason.
    std::string reason = message.substr(std::min(message.find('\n') + 1, message.size()));
    reason = reason.substr(0, reason.find('\n'));
    if (const auto start = reason.find_first_not_of(" \t"); start != reason.npos) reason.erase(0, start);
    // From here on the kind of failure is read from English wording alone. A reason in other words
    // reaches the last throw and becomes a plain DatabaseError, which callers cannot tell from a
    // permanent failure.
    if (Says(reason, {"no password supplied"})) {
        throw DatabaseError(
            "The database asks for a password and no password was given: put it in ~/.pgpass or "
            "PGPASSWORD");
    }
    if (Says(reason, {"password authentication failed"})) {
        throw DatabaseError("The database refused the password: " + reason);
    }
    if (Says(reason, {"too many clients", "remaining connection slots are reserved"})) {
        throw DatabaseFull("The database takes no more connections: " + reason);
    }
    if (Says(reason, {"Connection refused", "No such file or directory", "timeout expired", "could not translate",
                      "No route to host", "Network is unreachable", "starting up", "shutting down", "recovery mode",
                      // Said while it replays its log after a crash.
                      "not yet accepting connections"})) {
        throw DatabaseAway("The database is not running or cannot be reached: " + reason);
    }
    throw DatabaseError("Cannot connect to the database: " + reason);
}

std::unique_ptr<soci::session> Connect(Dialect dialect, const std::string& target) {
    if (dialect == Dialect::Postgres) {
        // What FailToConnect throws is no soci_error, so it passes through Checked in the
        // constructor with its type intact. A failure to open SQLite's file is left for Checked to
        // translate.
        try {
            return std::make_unique<soci::session>(soci::postgresql, target);
        } catch (const soci::soci_error& error) {
            FailToConnect(error);
        }
    }
    // The path stands between quotation marks in SOCI's connection string, so that it may hold
    // spaces. A mark within it would end it early.
    if (target.find('"') != std::string::npos)
        throw DatabaseError("The database's path must not hold a quotation mark");
    return std::make_unique<soci::session>(soci::sqlite3, fmt::format("db=\"{}\"", target));
}

// The library does not export its backends' type information, which the sanitizers' check of the cast would need.
// SOCI keeps SQLite's own functions in a namespace of theirs.
__attribute__((no_sanitize("vptr"))) sqlite_api::sqlite3* SqliteOf(soci::session& session) {
    // The cast is unchecked, so the dialect must be known to be SQLite before this is called.
    // PostgresOf needs the same care the other way round.
    return static_cast<soci::sqlite3_session_backend*>(session.get_backend())->conn_;
}

__attribute__((no_sanitize("vptr"))) PGconn* PostgresOf(soci::session& session) {
    return static_cast<soci::postgresql_session_backend*>(session.get_backend())->conn_;
}

constexpr std::string_view kUniqueViolation = "23505";

// A statement that failed, or a connection that broke, throws as SOCI's would.
PostgresResult CheckedResult(PGconn* connection, PGresult* result) {
    // Owning the result before looking at it frees it on the throwing paths too. The messages
    // below are copied into strings before that happens.
    PostgresResult owned(result, &PQclear);
    // libpq gives a null result when it could not send the statement or ran out of memory. The
    // reason then stands with the connection instead.
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return owned;
    const std::string message = result ? PQresultErrorMessage(result) : PQerrorMessage(connection);
    // The state is a code that does not change with the server's language. It is null for errors
    // that libpq itself reports, such as a lost connection.
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    if (state && std::string_view(state) == kUniqueViolation) throw DuplicateKey(message.substr(0, message.find('\n')));
    // PostgreSQL puts details such as the clashing key's values on later lines, so cutting at the
    // first break keeps them out of the message.
    throw DatabaseError(message.empty() ? "The database gave no answer" : message.substr(0, message.find('\n')));
}

// PostgreSQL's forms of a value.
constexpr int kInText = 0;
constexpr int kInBinary = 1;

// The count comes as text, "3" for three rows. It is empty for a statement such as CREATE TABLE,
// from which from_chars reads nothing, leaving 0.
std::int64_t ChangedRows(PGresult* result) {
    std::int64_t changed = 0;
    const std::string_view tuples = PQcmdTuples(result);
    std::from_chars(tuples.data(), tuples.data() + tuples.size(), changed);
    return changed;
}

// The first `columns` columns of every row, each as it came.
std::vector<Row> RowsOf(PGresult* result, int columns) {
    // Further columns are allowed here and ignored.
    if (PQnfields(result) < columns) throw std::logic_error("The query gives fewer columns than are asked for");
    std::vector<Row> rows(PQntuples(result));
    for (int row = 0; row < std::ssize(rows); ++row) {
        rows[row].reserve(columns);
        for (int column = 0; column < columns; ++column) {
            // A Cell cannot hold a null, and libpq would show one as an empty string. Queries must
            // replace nulls themselves, for instance with COALESCE; SOCI refuses them likewise for
            // SQLite.
            if (PQgetisnull(result, row, column)) throw DatabaseError("The query gave a null value");
            // The length is passed because binary content may hold zero bytes. The cell copies the
            // value, which is freed with the result.
            rows[row].emplace_back(std::string_view(PQgetvalue(result, row, column), PQgetlength(result, row, column)));
        }
    }
    return rows;
}

}  // namespace

// Meant for a connection between statements: with no answer pending, anything readable on the
// socket is either its closing or an unasked message. The timeout of 0 makes poll return at once,
// and a failed poll also counts as not open.
bool Sql::IsStillOpen() const {
    if (m_Dialect != Dialect::Postgres) return true;
    PGconn* connection = PostgresOf(*m_Session);
    if (PQstatus(connection) != CONNECTION_OK) return false;
    pollfd socket{.fd = PQsocket(connection), .events = POLLIN};
    return poll(&socket, 1, 0) == 0;
}

void Sql::WatchLog(std::function<void(int pages)> committed) {
    if (m_Dialect != Dialect::Sqlite) throw std::logic_error("Only SQLite has a log to watch");
    m_LogWatch = std::make_unique<std::function<void(int)>>(std::move(committed));
    // SQLite takes a plain function, so the lambda captures nothing and gets the std::function
    // back through the untyped pointer.
    const auto hook = [](void* watch, sqlite_api::sqlite3*, const char*, int pages) {
        (*static_cast<std::function<void(int)>*>(watch))(pages);
        // Zero is SQLite's code for success. Another value would be reported as an error of the
        // statement that committed.
        return 0;
    };
    // SQLite's automatic copying is itself such a hook, and a connection has room for only one.
    sqlite_api::sqlite3_wal_hook(SqliteOf(*m_Session), hook, m_LogWatch.get());
}

std::string Sql::LogFile() const {
    if (m_Dialect != Dialect::Sqlite) throw std::logic_error("Only SQLite has a log file");
    // sqlite3_filename_wal accepts only a name that SQLite itself handed out, not a path built
    // elsewhere.
    return sqlite_api::sqlite3_filename_wal(sqlite_api::sqlite3_db_filename(SqliteOf(*m_Session), "main"));
}

// Reads the digits at the start, so "12 pages" gives 12. Text that begins with no number, or with
// one beyond 64 bits, gives 0 without an error.
std::int64_t Cell::Number() const {
    std::int64_t number = 0;
    std::from_chars(m_Text.data(), m_Text.data() + m_Text.size(), number);
    return number;
}

// SOCI binds by reference, so a statement lives together with the places its values pass through.
struct Sql::Prepared {
    // The vectors get their full size first and must not grow later, since SOCI keeps references
    // to their strings. Values are matched to marks by position, in the order of the exchange
    // calls, which must come before define_and_bind.
    Prepared(soci::session& session, std::string_view text, std::size_t columnCount, std::size_t parameterCount)
        : parameters(parameterCount), columns(columnCount), statement(session) {
        for (std::string& parameter : parameters) statement.exchange(soci::use(parameter));
        for (std::string& column : columns) statement.exchange(soci::into(column));
        statement.alloc();
        statement.prepare(NumberParameters(text));
        statement.define_and_bind();
    }

    // A kept statement would otherwise hold on to the largest file that it has been given.
    void LetGoOfLargeParameters() {
        for (std::string& parameter : parameters) {
            // Clearing the string would keep its memory. The swap hands the buffer to a temporary
            // that is freed at once, while the string object that SOCI refers to stays in place.
            if (parameter.capacity() > kLargeParameter) std::string().swap(parameter);
        }
    }

    static constexpr std::size_t kLargeParameter = 64 << 10;
    std::vector<std::string> parameters;
    std::vector<std::string> columns;
    soci::statement statement;
};

Sql::Sql(Dialect dialect, const std::string& target)
    : m_Dialect(dialect), m_Session(Checked([&] { return Connect(dialect, target); })) {}

// Defined here, where the types that the header only declares are complete. The statement maps are
// declared after the session, so they are destroyed first and their statements end before the
// connection closes.
Sql::~Sql() = default;

// A kept statement retains the column and parameter counts of its first use, so one text must come
// with the same counts each time. A third parameter for a statement prepared with two makes at(2)
// throw std::out_of_range.
Sql::Prepared& Sql::Bind(std::string_view statement, int columns, const Row& parameters) {
    auto found = m_Prepared.find(statement);
    if (found == m_Prepared.end()) {
        auto prepared = std::make_unique<Prepared>(*m_Session, statement, columns, parameters.size());
        found = m_Prepared.emplace(statement, std::move(prepared)).first;
    }
    Prepared& prepared = *found->second;
    for (std::size_t i = 0; i < parameters.size(); ++i) prepared.parameters.at(i) = parameters[i].Text();
    return prepared;
}

std::int64_t Sql::Run(std::string_view statement, const Row& parameters) {
    if (m_Dialect == Dialect::Postgres) return ChangedRows(RunOnPostgres(statement, parameters, kInText).get());
    return Checked([&] {
        Prepared& prepared = Bind(statement, 0, parameters);
        prepared.statement.execute(true);
        prepared.LetGoOfLargeParameters();
        return prepared.statement.get_affected_rows();
    });
}

std::vector<Row> Sql::Rows(int columns, std::string_view query, const Row& parameters) {
    if (m_Dialect == Dialect::Postgres) return RowsOf(RunOnPostgres(query, parameters, kInText).get(), columns);
    return Checked([&] {
        Prepared& prepared = Bind(query, columns, parameters);
        std::vector<Row> rows;
        // execute(true) already fetches the first row and tells whether there was one, so fetch is
        // called only from the second row on.
        for (bool more = prepared.statement.execute(true); more; more = prepared.statement.fetch()) {
            // The strings are moved out rather than copied, and the next fetch fills the same
            // string objects again.
            rows.emplace_back(std::move_iterator(prepared.columns.begin()), std::move_iterator(prepared.columns.end()));
        }
        prepared.LetGoOfLargeParameters();
        return rows;
    });
}

std::vector<std::string> Sql::Texts(std::string_view query, const Row& parameters) {
    std::vector<std::string> texts;
    for (const Row& row : Rows(1, query, parameters)) texts.push_back(row[0].Text());
    return texts;
}

std::optional<std::string> Sql::Text(std::string_view query, const Row& parameters) {
    // The whole result is fetched before its first row is taken, so a query that may match many
    // rows should carry its own limit.
    std::vector<std::string> texts = Texts(query, parameters);
    return texts.empty() ? std::nullopt : std::optional(std::move(texts.front()));
}

std::int64_t Sql::Number(std::string_view query, const Row& parameters) {
    return Cell(Text(query, parameters).value_or("0")).Number();
}

// PostgreSQL is given its values as text, in which bytes are written as hexadecimal digits after a backslash and an x.
std::string_view Sql::BytesParameter() const {
    return m_Dialect == Dialect::Postgres ? "CAST(? AS BYTEA)" : "CAST(? AS BLOB)";
}

Cell Sql::Bytes(std::string_view bytes) const {
    if (m_Dialect == Dialect::Sqlite) return bytes;
    constexpr std::string_view kDigits = "0123456789abcdef";
    // Two digits for each byte after the two leading characters: the bytes 0x41 0x0A become the
    // six characters \x410a.
    std::string text(2 + 2 * bytes.size(), '\0');
    text[0] = '\\';
    text[1] = 'x';
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Where char is signed, a byte such as 0xE9 would be negative and give an index outside
        // the digits. Unsigned, it splits into 14 and 9, written "e9".
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[2 + 2 * i] = kDigits[byte >> 4];
        text[3 + 2 * i] = kDigits[byte & 15];
    }
    return text;
}

struct Sql::Native {
    // Finalizing a null statement does nothing, so a Native whose preparation failed can be
    // destroyed as well.
    ~Native() { sqlite_api::sqlite3_finalize(statement); }
    sqlite_api::sqlite3_stmt* statement = nullptr;
};

const std::string& Sql::PreparedOnPostgres(std::string_view statement) {
    auto found = m_OnPostgres.find(statement);
    if (found == m_OnPostgres.end()) {
        PGconn* connection = PostgresOf(*m_Session);
        // The names run statement_0, statement_1 and so on. They stay unique because entries are
        // not removed, and one is added only after its preparation succeeded.
        std::string name = fmt::format("statement_{}", m_OnPostgres.size());
        const std::string numbered = NumberParameters(statement, "$");
        CheckedResult(connection, PQprepare(connection, name.c_str(), numbered.c_str(), 0, nullptr));
        found = m_OnPostgres.emplace(statement, std::move(name)).first;
    }
    return found->second;
}

// The parameters go as text, straight from their cells. A null pointer would be a null value, and a cell never is one.
PostgresResult Sql::RunOnPostgres(std::string_view statement, const Row& parameters, int resultForm) {
    PGconn* connection = PostgresOf(*m_Session);
    const std::string& name = PreparedOnPostgres(statement);
    std::vector<const char*> values;
    values.reserve(parameters.size());
    // Only pointers are passed, so the cells must outlive the call. Without lengths each value
    // ends at its first zero byte, which is why binary content has to go through Bytes or
    // RunWithBytes.
    for (const Cell& parameter : parameters) values.push_back(parameter.Text().c_str());
    return CheckedResult(connection, PQexecPrepared(connection, name.c_str(), static_cast<int>(values.size()),
                                                    values.data(), nullptr, nullptr, resultForm));
}

std::int64_t Sql::RunWithBinaryBytes(std::string_view statement, std::string_view bytes, const Row& parameters) {
    PGconn* connection = PostgresOf(*m_Session);
    const std::string& name = PreparedOnPostgres(statement);
    // The bytes go as they are; the other values as text, as in every other statement. A null pointer would be a null
    // value.
    const int count = static_cast<int>(parameters.size()) + 1;
    // An empty view may have a null data pointer, so an empty string stands in to send empty
    // content. The bytes are the statement's first parameter, $1.
    std::vector<const char*> values{bytes.empty() ? "" : bytes.data()};
    std::vector<int> lengths{static_cast<int>(bytes.size())};
    // The one marks the bytes as binary and the zeros added below mark text, for which libpq
    // ignores the length.
    std::vector<int> formats{1};
    for (const Cell& parameter : parameters) {
        values.push_back(parameter.Text().c_str());
        lengths.push_back(0);
        formats.push_back(0);
    }
    const PostgresResult result = CheckedResult(
        connection,
        PQexecPrepared(connection, name.c_str(), count, values.data(), lengths.data(), formats.data(), kInText));
    return ChangedRows(result.get());
}

std::int64_t Sql::RunWithBytes(std::string_view statement, std::string_view bytes, const Row& parameters) {
    if (m_Dialect == Dialect::Postgres) return RunWithBinaryBytes(statement, bytes, parameters);
    using namespace sqlite_api;
    sqlite3* connection = SqliteOf(*m_Session);
    auto found = m_Native.find(statement);
    if (found == m_Native.end()) {
        auto native = std::make_unique<Native>();
        // SQLite understands "?" itself, so the text goes in unnumbered. The flag tells it that
        // the statement will be kept for long.
        if (sqlite3_prepare_v3(connection, statement.data(), static_cast<int>(statement.size()),
                               SQLITE_PREPARE_PERSISTENT, &native->statement, nullptr) != SQLITE_OK) {
            throw DatabaseError(sqlite3_errmsg(connection));
        }
        found = m_Native.emplace(statement, std::move(native)).first;
    }
    sqlite3_stmt* prepared = found->second->statement;
    // Both the bytes and the parameters outlive the statement's run, which ends with the reset below.
    int status = sqlite3_bind_blob64(prepared, 1, bytes.data(), bytes.size(), SQLITE_STATIC);
    for (std::size_t i = 0; i < parameters.size() && status == SQLITE_OK; ++i) {
        const std::string& text = parameters[i].Text();
        // SQLite counts parameters from 1 and the bytes hold that place, so parameters[0] goes to
        // place 2.
        status = sqlite3_bind_text64(prepared, static_cast<int>(i + 2), text.data(), text.size(), SQLITE_STATIC,
                                     SQLITE_UTF8);
    }
    // A single step runs a write to its end. A statement that gives back a row stops short of
    // SQLITE_DONE and is treated as failed below.
    if (status == SQLITE_OK) status = sqlite3_step(prepared);
    const std::int64_t changed = sqlite3_changes64(connection);
    // The message is copied now because later calls on the connection may replace it.
    const std::string failure = status == SQLITE_DONE ? "" : sqlite3_errmsg(connection);
    // The reset comes before the throw, so that a failed statement is also ended and can be bound
    // again. Clearing the bindings then drops the pointers into the caller's memory.
    sqlite3_reset(prepared);
    sqlite3_clear_bindings(prepared);
    if (status != SQLITE_DONE) throw DatabaseError(failure);
    return changed;
}

// SQLite gives a blob's bytes as they are, also through SOCI.
std::vector<Row> Sql::RowsWithBytes(int columns, std::string_view query, const Row& parameters) {
    if (m_Dialect == Dialect::Postgres) return RowsWithBinaryBytes(columns, query, parameters);
    return Rows(columns, query, parameters);
}

std::vector<Row> Sql::RowsWithBinaryBytes(int columns, std::string_view query, const Row& parameters) {
    // PostgreSQL's fixed numbers for its types, whose binary forms are the bytes themselves.
    constexpr Oid kBytesType = 17;
    constexpr Oid kTextType = 25;
    const PostgresResult result = RunOnPostgres(query, parameters, kInBinary);
    PGresult* rows = result.get();
    // The count must match exactly, unlike in RowsOf, because the check below finds the binary
    // column by its being the last.
    if (PQnfields(rows) != columns) throw std::logic_error("The query gives another number of columns");
    for (int column = 0; column < columns; ++column) {
        // Of three columns, the first two must be TEXT and the third BYTEA. A number would arrive
        // as raw bytes that Cell::Number cannot read. The types are known even without rows, so a
        // wrong query fails on an empty table too.
        if (PQftype(rows, column) != (column == columns - 1 ? kBytesType : kTextType)) {
            throw std::logic_error("Only the last column of the query may be other than text, and it must be bytes");
        }
    }
    return RowsOf(rows, columns);
}

// The clause is appended at the end, so the query must not end in a semicolon and must be one that
// PostgreSQL can lock, without grouping or aggregates. This strength still lets others insert rows
// that refer to the locked ones by foreign key.
std::string Sql::Locking(std::string_view query) const {
    // SQLite has one writer at a time, so there is nobody to keep off.
    return fmt::format("{}{}", query, m_Dialect == Dialect::Postgres ? " FOR NO KEY UPDATE" : "");
}

}  // namespace mg::server
