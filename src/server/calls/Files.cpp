// The cloud save. An upload's bytes are written once, beside the file's, and finalising it only points the file at
// them, so an upload that never ends leaves the file as it was.

#include "server/calls/Files.h"

#include <fmt/format.h>

#include "server/Log.h"
#include "server/Secrets.h"
#include "server/calls/CallTable.h"
#include "wire/Files.h"

namespace mg::server {
namespace {

constexpr std::chrono::minutes kAddressLife{15};
constexpr std::string_view kNoSuchAddress = "The address is unknown or has expired";
constexpr std::int64_t kPieceSize = 256 << 10;

wire::FileAddress NewAddress() { return {std::string(wire::kSaveFileName), std::string(kFilesPath) + NewToken()}; }

void RequireSaveFile(const std::string& fileName) {
    Require(fileName == wire::kSaveFileName, ErrorCode::InvalidRequest, "The only file is SaveBackup");
}

// The bytes of neither the file nor the pending upload: those of an earlier file, or of an upload that has ended.
void DropStrayContents(Call& call) {
    const std::string& id = call.player.id;
    call.sql.Run(
        "DELETE FROM file_contents WHERE player_id = ? AND token_hash NOT IN "
        "(SELECT token_hash FROM files WHERE player_id = ? UNION SELECT token_hash FROM uploads WHERE player_id = ?)",
        {id, id, id});
}

void DropUpload(Call& call) {
    call.sql.Run("DELETE FROM uploads WHERE player_id = ?", {call.player.id});
    DropStrayContents(call);
}

wire::FileList ListFiles(Call& call, const wire::ListFiles&) {
    if (!call.sql.Number("SELECT 1 FROM files WHERE player_id = ?", {call.player.id})) return {};
    const wire::FileAddress file = NewAddress();
    call.sql.Run("INSERT INTO downloads VALUES (?, ?, ?)",
                 {Hash(file.address), call.player.id, Stamp(call.now + kAddressLife)});
    return {{file}};
}

wire::FileAddress InitiateUpload(Call& call, const wire::InitiateUpload& request) {
    RequireSaveFile(request.fileName);
    const wire::FileAddress file = NewAddress();
    if (call.sql.Run("DELETE FROM uploads WHERE player_id = ? AND expires_at <= ?",
                     {call.player.id, Stamp(call.now)})) {
        DropStrayContents(call);
    }
    const bool isOnlyOne = call.sql.Run("INSERT INTO uploads VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
                                        {call.player.id, Hash(file.address), Stamp(call.now + kAddressLife)});
    Require(isOnlyOne, ErrorCode::UploadPending, "An earlier upload is still pending");
    return file;
}

void FinalizeUpload(Call& call, const wire::FinalizeUpload& request) {
    RequireSaveFile(request.fileName);
    const bool hasArrived = call.sql.Run(
        "INSERT INTO files SELECT player_id, token_hash FROM uploads WHERE player_id = ? AND expires_at > ? "
        "AND token_hash IN (SELECT token_hash FROM file_contents WHERE player_id = ?) "
        "ON CONFLICT (player_id) DO UPDATE SET token_hash = excluded.token_hash",
        {call.player.id, Stamp(call.now), call.player.id});
    Require(hasArrived, ErrorCode::NotFound, "Nothing has been uploaded");
    DropUpload(call);
}

// On PostgreSQL each of the two calls around an upload is one statement for the caller of a live session, in place of
// a transaction of several. They give nothing, and change nothing, where the handler must run: for a wrong file name,
// a caller who is not logged in, an upload still pending at Initiate and none that has arrived at Finalize.
constexpr std::string_view kCallerOfSession = R"(
    caller AS (SELECT player_id FROM sessions WHERE token_hash = ? AND expires_at > CAST(? AS BIGINT)))";

// The steps before FinalizeUpload need not wait for PostgreSQL's log to reach the disk: the Finalize that answers the
// upload waits for all of the log before its own commit, theirs with it. A crash before then loses at most the
// pending upload or its bytes, so the Finalize finds nothing and the file stays as it was. The setting holds for the
// statement's own transaction only.
constexpr std::string_view kBeforeTheFinalize = "set_config('synchronous_commit', 'off', true) = 'off'";

std::optional<wire::FileAddress> InitiateUploadAtOnce(Sql& sql, UtcTime now, const std::string& tokenHash,
                                                      const wire::InitiateUpload& request) {
    if (request.fileName != wire::kSaveFileName) return std::nullopt;
    static const std::string initiate = fmt::format(
        "WITH {}, added AS (INSERT INTO uploads SELECT player_id, ?, CAST(? AS BIGINT) FROM caller WHERE {} "
        "ON CONFLICT DO NOTHING RETURNING 1) SELECT count(*) FROM added",
        kCallerOfSession, kBeforeTheFinalize);
    wire::FileAddress file = NewAddress();
    const bool isAdded =
        sql.Number(initiate, {tokenHash, Stamp(now), Hash(file.address), Stamp(now + kAddressLife)}) == 1;
    return isAdded ? std::optional(std::move(file)) : std::nullopt;
}

// The upload's row goes first, which keeps a second Finalize of the same upload waiting until the first is done, and
// then finds nothing; the file then points at the upload's bytes, and every other copy of the player's goes.
bool FinalizeUploadAtOnce(Sql& sql, UtcTime now, const std::string& tokenHash, const wire::FinalizeUpload& request) {
    if (request.fileName != wire::kSaveFileName) return false;
    static const std::string finalize = fmt::format(
        "WITH {}, "
        "arrived AS (DELETE FROM uploads WHERE player_id = (SELECT player_id FROM caller) "
        "AND expires_at > CAST(? AS BIGINT) AND token_hash IN "
        "(SELECT token_hash FROM file_contents WHERE player_id = (SELECT player_id FROM caller)) "
        "RETURNING player_id, token_hash), "
        "pointed AS (INSERT INTO files SELECT player_id, token_hash FROM arrived "
        "ON CONFLICT (player_id) DO UPDATE SET token_hash = excluded.token_hash RETURNING player_id), "
        "stray AS (DELETE FROM file_contents WHERE player_id = (SELECT player_id FROM pointed) "
        "AND token_hash <> (SELECT token_hash FROM arrived)) "
        "SELECT count(*) FROM pointed",
        kCallerOfSession);
    return sql.Number(finalize, {tokenHash, Stamp(now), Stamp(now)}) == 1;
}

void AbortUpload(Call& call, const wire::AbortUpload& request) {
    RequireSaveFile(request.fileName);
    DropUpload(call);
}

}  // namespace

std::shared_ptr<const void> DownloadLimits::Reserve(const std::string& playerId, std::size_t bytes) {
    std::size_t underWay = 0;
    {
        const std::lock_guard lock(m_Mutex);
        int& ofPlayer = m_OfPlayer[playerId];
        const bool isFree = m_Bytes + bytes <= m_MaxBytes;
        if (isFree && ofPlayer < m_MaxOfPlayer) {
            ++ofPlayer;
            m_Bytes += bytes;
            return {this, [this, playerId, bytes](const void*) { Release(playerId, bytes); }};
        }
        if (ofPlayer == 0) m_OfPlayer.erase(playerId);
        underWay = m_Bytes;
        if (isFree) throw Refusal(ErrorCode::LimitReached, "The account has too many downloads under way");
    }
    LogFailure(fmt::format("Turned a download of {} bytes away: {} are under way", bytes, underWay));
    throw Refusal(ErrorCode::Unavailable, "Too many downloads are under way; try again");
}

void DownloadLimits::Release(const std::string& playerId, std::size_t bytes) {
    const std::lock_guard lock(m_Mutex);
    m_Bytes -= bytes;
    if (const auto found = m_OfPlayer.find(playerId); --found->second == 0) m_OfPlayer.erase(found);
}

Download DownloadFile(Database& database, DownloadLimits& limits, std::string_view address, UtcTime now) {
    const std::string tokenHash = Hash(address);
    Download download;
    database.Read([&](Sql& sql) {
        // The file's owner, its bytes' key, its size and its first piece. The size is cast to text, as the row comes
        // from PostgreSQL in binary, in which only text reads as text.
        const auto find = [&] {
            auto found = sql.RowsWithBytes(4,
                                           "SELECT files.player_id, files.token_hash, CAST(length(content) AS TEXT), "
                                           "substr(content, 1, ?) "
                                           "FROM downloads JOIN files USING (player_id) JOIN file_contents "
                                           "ON file_contents.token_hash = files.token_hash "
                                           "WHERE downloads.token_hash = ? AND expires_at > ?",
                                           {kPieceSize, tokenHash, Stamp(now)});
            Require(!found.empty(), ErrorCode::NotFound, kNoSuchAddress);
            return std::move(found[0]);
        };
        const auto take = [&](const Row& file) {
            const std::int64_t size = file[2].Number();
            download = {.reservation = limits.Reserve(file[0].Text(), size)};
            download.bytes.reserve(size);
            download.bytes += file[3].Text();
            return size;
        };
        // Most saves fit in one piece, which comes whole with the query that finds it.
        if (const Row file = find(); file[2].Number() <= kPieceSize) {
            take(file);
            return;
        }
        // A larger one is read in pieces, so that neither database connection holds a whole file's worth of buffers,
        // and in one snapshot, so that a file replaced meanwhile does not mix with the new one.
        const bool isPostgres = sql.GetDialect() == Dialect::Postgres;
        sql.Run(isPostgres ? "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY" : "BEGIN");
        try {
            const Row file = find();
            const std::int64_t size = take(file);
            for (std::int64_t offset = kPieceSize; offset < size; offset += kPieceSize) {
                const auto piece =
                    sql.RowsWithBytes(1, "SELECT substr(content, ?, ?) FROM file_contents WHERE token_hash = ?",
                                      {offset + 1, kPieceSize, file[1]});
                download.bytes += piece.at(0)[0].Text();
            }
        } catch (...) {
            sql.Run("ROLLBACK");
            throw;
        }
        sql.Run("COMMIT");
    });
    return download;
}

void UploadFile(Database& database, std::string_view address, std::string_view bytes, UtcTime now) {
    Require(!bytes.empty(), ErrorCode::InvalidRequest, "The file is empty");
    const std::string tokenHash = Hash(address);
    // The FinalizeUpload that answers the upload waits for the disk, and for this write with it.
    database.WriteOneBeforeDurable([&](Sql& sql) {
        // The one statement that writes the bytes; sending them again to the same address replaces them.
        const bool isPostgres = sql.GetDialect() == Dialect::Postgres;
        const std::string store = fmt::format(
            "INSERT INTO file_contents SELECT token_hash, player_id, {} FROM uploads "
            "WHERE token_hash = ? AND expires_at > ?{} "
            "ON CONFLICT (token_hash) DO UPDATE SET content = excluded.content",
            sql.BytesParameter(), isPostgres ? fmt::format(" AND {}", kBeforeTheFinalize) : "");
        const bool isPending = sql.RunWithBytes(store, bytes, {tokenHash, Stamp(now)});
        Require(isPending, ErrorCode::NotFound, kNoSuchAddress);
    });
}

void AddFileCalls(CallTable& table) {
    table.Add(ListFiles);
    // The FinalizeUpload that answers an upload waits for the disk, and for the steps before it with it.
    table.Add(InitiateUpload, InitiateUploadAtOnce, Wait::ForCommit);
    table.Add(FinalizeUpload, FinalizeUploadAtOnce);
    table.Add(AbortUpload);
}

}  // namespace mg::server
