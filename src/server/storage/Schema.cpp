#include "server/storage/Schema.h"

#include <fmt/format.h>

#include <array>
#include <ranges>

#include "server/Secrets.h"

namespace mg::server {
namespace {

// Never change a migration that has been released: add the next one.
// Times are seconds and days are days since 1970. Whatever a player owns goes when the player's row goes.
constexpr std::string_view kAccounts = R"(
    CREATE TABLE players (
        id TEXT PRIMARY KEY,
        display_name TEXT NOT NULL,
        first_login BIGINT NOT NULL,
        last_login BIGINT NOT NULL,
        session_count BIGINT NOT NULL,
        game_start BIGINT NOT NULL,
        erase_at BIGINT NOT NULL,
        gems BIGINT NOT NULL CHECK (gems BETWEEN 0 AND 999999),
        total_gems BIGINT NOT NULL,
        quest_gems BIGINT NOT NULL,
        pending_gems BIGINT NOT NULL,
        coins BIGINT NOT NULL,
        total_coins BIGINT NOT NULL,
        support_command TEXT NOT NULL,
        is_tester BIGINT NOT NULL,
        has_rated BIGINT NOT NULL,
        has_early_reward BIGINT NOT NULL,
        has_joined_chat BIGINT NOT NULL,
        daily_reward_day BIGINT NOT NULL,
        gift_day BIGINT NOT NULL,
        gift_count BIGINT NOT NULL,
        mega_blast_day BIGINT NOT NULL,
        mega_blast_count BIGINT NOT NULL,
        visit_day BIGINT NOT NULL,
        visit_count BIGINT NOT NULL,
        previous_visit_count BIGINT NOT NULL,
        total_visits BIGINT NOT NULL,
        days_visited BIGINT NOT NULL,
        settled_season BIGINT NOT NULL,
        last_season_position BIGINT NOT NULL);
    CREATE INDEX players_to_erase ON players (erase_at) WHERE erase_at > 0;
    CREATE TABLE identities (
        secret_hash TEXT PRIMARY KEY,
        kind TEXT NOT NULL,
        player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE);
    CREATE INDEX identities_of_player ON identities (player_id);
    CREATE TABLE sessions (
        player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        slot BIGINT NOT NULL,
        token_hash TEXT NOT NULL UNIQUE,
        expires_at BIGINT NOT NULL,
        PRIMARY KEY (player_id, slot));
    CREATE TABLE display_names (
        folded_name TEXT PRIMARY KEY,
        player_id TEXT NOT NULL UNIQUE REFERENCES players ON DELETE CASCADE);
    CREATE TABLE user_data (
        player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        name TEXT NOT NULL,
        value TEXT NOT NULL,
        PRIMARY KEY (player_id, name));
    CREATE TABLE magic_items (
        player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        kind BIGINT NOT NULL,
        held BIGINT NOT NULL,
        gained BIGINT NOT NULL,
        boost_until BIGINT NOT NULL,
        PRIMARY KEY (player_id, kind));
    CREATE TABLE scores (
        player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        season BIGINT NOT NULL,
        points BIGINT NOT NULL,
        reached_at BIGINT NOT NULL,
        PRIMARY KEY (player_id, season));
    CREATE INDEX scores_by_rank ON scores (season, points DESC, reached_at, player_id);
    CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);
    INSERT INTO settings VALUES ('game_version', '1.0');
    CREATE TABLE news (posted_at BIGINT NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL))";

// The two databases share no type for bytes, so a file's content was Base64 until the bytes got a table of their own.
constexpr std::string_view kFiles = R"(
    CREATE TABLE files (
        player_id TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        content TEXT NOT NULL);
    CREATE TABLE uploads (
        player_id TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        token_hash TEXT NOT NULL UNIQUE,
        expires_at BIGINT NOT NULL,
        content TEXT);
    CREATE TABLE downloads (
        token_hash TEXT PRIMARY KEY,
        player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        expires_at BIGINT NOT NULL);
    CREATE INDEX downloads_of_player ON downloads (player_id))";

constexpr std::string_view kSocial = R"(
    CREATE TABLE player_tags (
        player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        tag TEXT NOT NULL,
        PRIMARY KEY (player_id, tag));
    CREATE TABLE friends (
        player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        friend_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        tag TEXT NOT NULL,
        PRIMARY KEY (player_id, friend_id));
    CREATE INDEX friends_of_others ON friends (friend_id);
    CREATE TABLE shared_groups (id TEXT PRIMARY KEY);
    CREATE TABLE shared_group_members (
        group_id TEXT NOT NULL REFERENCES shared_groups ON DELETE CASCADE,
        player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        PRIMARY KEY (group_id, player_id));
    CREATE INDEX shared_groups_of_player ON shared_group_members (player_id);
    CREATE TABLE shared_group_data (
        group_id TEXT NOT NULL REFERENCES shared_groups ON DELETE CASCADE,
        name TEXT NOT NULL,
        value TEXT NOT NULL,
        is_public BIGINT NOT NULL,
        PRIMARY KEY (group_id, name));
    CREATE TABLE entity_groups (
        id TEXT PRIMARY KEY,
        name TEXT NOT NULL UNIQUE,
        admin_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE);
    CREATE INDEX entity_groups_of_admin ON entity_groups (admin_id);
    CREATE TABLE entity_group_members (
        group_id TEXT NOT NULL REFERENCES entity_groups ON DELETE CASCADE,
        player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        standing TEXT NOT NULL,
        PRIMARY KEY (group_id, player_id));
    CREATE INDEX entity_groups_of_player ON entity_group_members (player_id))";

// Clearing a support channel drops only what the game has read from it.
constexpr std::string_view kSupportReads = R"(
    ALTER TABLE players ADD COLUMN pending_gems_read BIGINT NOT NULL DEFAULT 0;
    ALTER TABLE players ADD COLUMN support_command_read BIGINT NOT NULL DEFAULT 0)";

// A visit is counted once for each login, not for each start of the game's scene.
constexpr std::string_view kVisitsPerLogin = R"(
    ALTER TABLE players ADD COLUMN visit_session BIGINT NOT NULL DEFAULT 0)";

constexpr std::string_view kOutcomes = R"(
    CREATE TABLE call_outcomes (
        player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        request_id TEXT NOT NULL,
        call TEXT NOT NULL,
        answer TEXT NOT NULL,
        made_at BIGINT NOT NULL,
        PRIMARY KEY (player_id, request_id));
    CREATE INDEX call_outcomes_by_age ON call_outcomes (made_at))";

// A file's bytes are written once, as they are, under the hash of the upload address that brought them; the player's
// file is then only a pointer to them, which finalising an upload moves. "{bytes}" stands for the database's type.
constexpr std::string_view kFileContents = R"(
    CREATE TABLE file_contents (
        token_hash TEXT PRIMARY KEY,
        player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        content {bytes} NOT NULL);
    CREATE INDEX file_contents_of_player ON file_contents (player_id))";

constexpr std::string_view kFilesAsPointers = R"(
    DROP TABLE files;
    CREATE TABLE files (
        player_id TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        token_hash TEXT NOT NULL);
    INSERT INTO files SELECT player_id, token_hash FROM file_contents
        WHERE token_hash NOT IN (SELECT token_hash FROM uploads);
    ALTER TABLE uploads DROP COLUMN content)";

void RunScript(Sql& sql, std::string_view script) {
    for (const auto statement : std::views::split(script, ';')) sql.Run({statement.begin(), statement.end()});
}

void CreateAccounts(Sql& sql) { RunScript(sql, kAccounts); }
void CreateFiles(Sql& sql) { RunScript(sql, kFiles); }
void CreateSocial(Sql& sql) { RunScript(sql, kSocial); }
void AddSupportReads(Sql& sql) { RunScript(sql, kSupportReads); }
void CountVisitsPerLogin(Sql& sql) { RunScript(sql, kVisitsPerLogin); }
void KeepOutcomes(Sql& sql) { RunScript(sql, kOutcomes); }

// Moves the Base64 of the earlier layout over one file at a time, so that no more than one is in memory.
void StoreFilesAsBytes(Sql& sql) {
    const char* bytesType = sql.GetDialect() == Dialect::Postgres ? "BYTEA" : "BLOB";
    RunScript(sql, fmt::format(fmt::runtime(kFileContents), fmt::arg("bytes", bytesType)));
    const std::string insert = fmt::format("INSERT INTO file_contents VALUES (?, ?, {})", sql.BytesParameter());
    for (const std::string& player : sql.Texts("SELECT player_id FROM files")) {
        const auto text = sql.Text("SELECT content FROM files WHERE player_id = ?", {player});
        sql.Run(insert, {Hash(NewToken()), player, sql.Bytes(FromBase64(text.value()))});
    }
    for (const std::string& token : sql.Texts("SELECT token_hash FROM uploads WHERE content IS NOT NULL")) {
        const auto rows = sql.Rows(2, "SELECT player_id, content FROM uploads WHERE token_hash = ?", {token});
        sql.Run(insert, {token, rows.at(0)[0], sql.Bytes(FromBase64(rows.at(0)[1].Text()))});
    }
    RunScript(sql, kFilesAsPointers);
}

// PostgreSQL compresses a large value before it stores it, by default with a method slow enough to make it the most
// of an upload's work. A save is still compressed where the server has the quick method, and stored as it is otherwise.
// Values stored before keep their form and read as ever. SQLite compresses nothing.
void CompressFilesQuickly(Sql& sql) {
    if (sql.GetDialect() != Dialect::Postgres) return;
    const bool hasQuickMethod = sql.Number(
                                    "SELECT COUNT(*) FROM pg_settings "
                                    "WHERE name = 'default_toast_compression' AND 'lz4' = ANY(enumvals)") > 0;
    sql.Run(hasQuickMethod ? "ALTER TABLE file_contents ALTER COLUMN content SET COMPRESSION lz4"
                           : "ALTER TABLE file_contents ALTER COLUMN content SET STORAGE EXTERNAL");
}

// Leaderboard points are bounded by the play since the last addition, no longer by the account's whole life: the
// busiest play's points up to `counted_to` have been added.
constexpr std::string_view kPointsSinceLastAddition = R"(
    CREATE TABLE point_counts (
        player_id TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        counted_to BIGINT NOT NULL);
    INSERT INTO point_counts SELECT player_id, MAX(reached_at) FROM scores GROUP BY player_id)";

void CountPointsSinceLastAddition(Sql& sql) { RunScript(sql, kPointsSinceLastAddition); }

// On PostgreSQL the check of a kept answer's reference to its player was about 7 % of the database's work on a spend,
// and an answer is only ever stored beside its locked player: erasing an account now removes its answers itself.
// SQLite keeps the reference, as it cannot drop one without copying the table.
void DropOutcomesReference(Sql& sql) {
    if (sql.GetDialect() == Dialect::Postgres)
        sql.Run("ALTER TABLE call_outcomes DROP CONSTRAINT IF EXISTS call_outcomes_player_id_fkey");
}

// On PostgreSQL, uploads at once waited mostly for one another in the one table of the saves' bytes: for the lock that
// lets it grow, and for pages that another upload held. The bytes now lie in a few tables, picked by the hash of the
// address that brought them, each with a lock and pages of its own. The statements name only the whole; the bytes
// stored before are moved over once. SQLite has one writer anyway.
constexpr int kFileContentsParts = 4;

constexpr std::string_view kFileContentsSetAside = R"(
    ALTER TABLE file_contents RENAME TO file_contents_before;
    ALTER INDEX file_contents_pkey RENAME TO file_contents_before_pkey;
    ALTER INDEX file_contents_of_player RENAME TO file_contents_before_of_player;
    CREATE TABLE file_contents (
        token_hash TEXT PRIMARY KEY,
        player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        content BYTEA NOT NULL) PARTITION BY HASH (token_hash);
    CREATE INDEX file_contents_of_player ON file_contents (player_id))";

void SpreadFileContents(Sql& sql) {
    if (sql.GetDialect() != Dialect::Postgres) return;
    RunScript(sql, kFileContentsSetAside);
    // The parts take the column's way of storing from the whole as they are made, not when it changes.
    CompressFilesQuickly(sql);
    for (int part = 0; part < kFileContentsParts; ++part) {
        sql.Run(
            fmt::format("CREATE TABLE file_contents_{0} PARTITION OF file_contents "
                        "FOR VALUES WITH (MODULUS {1}, REMAINDER {0})",
                        part, kFileContentsParts));
    }
    sql.Run("INSERT INTO file_contents SELECT token_hash, player_id, content FROM file_contents_before");
    sql.Run("DROP TABLE file_contents_before");
}

constexpr std::array kMigrations = {CreateAccounts,        CreateFiles,          CreateSocial,
                                    AddSupportReads,       CountVisitsPerLogin,  KeepOutcomes,
                                    StoreFilesAsBytes,     CompressFilesQuickly, CountPointsSinceLastAddition,
                                    DropOutcomesReference, SpreadFileContents};

}  // namespace

void Migrate(Sql& sql, int upTo) {
    // Two processes may start on an empty database at the same moment.
    if (sql.GetDialect() == Dialect::Postgres) sql.Text("SELECT pg_advisory_xact_lock(1)");
    sql.Run("CREATE TABLE IF NOT EXISTS migrations (version BIGINT PRIMARY KEY)");

    const std::int64_t applied = sql.Number("SELECT COUNT(*) FROM migrations");
    if (applied > std::ssize(kMigrations)) throw std::runtime_error("The database was made by a newer server");
    const std::int64_t last =
        upTo < 0 ? std::ssize(kMigrations) : std::min<std::int64_t>(upTo, std::ssize(kMigrations));
    for (std::int64_t version = applied; version < last; ++version) {
        kMigrations[version](sql);
        sql.Run("INSERT INTO migrations VALUES (?)", {version + 1});
    }
}

}  // namespace mg::server
