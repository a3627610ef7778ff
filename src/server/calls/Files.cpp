// The cloud save. An upload is kept apart from the file until it is finalised.

#include "server/calls/Files.h"

#include "server/Secrets.h"
#include "server/calls/CallTable.h"
#include "wire/Files.h"

namespace mg::server {
namespace {

constexpr std::chrono::minutes kAddressLife{15};
constexpr std::string_view kNoSuchAddress = "The address is unknown or has expired";

wire::FileAddress NewAddress() { return {std::string(wire::kSaveFileName), std::string(kFilesPath) + NewToken()}; }

void RequireSaveFile(const std::string& fileName) {
    Require(fileName == wire::kSaveFileName, ErrorCode::InvalidRequest, "The only file is SaveBackup");
}

void DropUpload(Call& call) { call.sql.Run("DELETE FROM uploads WHERE player_id = ?", {call.player.id}); }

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
    call.sql.Run("DELETE FROM uploads WHERE player_id = ? AND expires_at <= ?", {call.player.id, Stamp(call.now)});
    const bool isOnlyOne = call.sql.Run("INSERT INTO uploads VALUES (?, ?, ?, NULL) ON CONFLICT DO NOTHING",
                                        {call.player.id, Hash(file.address), Stamp(call.now + kAddressLife)});
    Require(isOnlyOne, ErrorCode::UploadPending, "An earlier upload is still pending");
    return file;
}

void FinalizeUpload(Call& call, const wire::FinalizeUpload& request) {
    RequireSaveFile(request.fileName);
    const bool hasArrived = call.sql.Run(
        "INSERT INTO files SELECT player_id, content FROM uploads "
        "WHERE player_id = ? AND expires_at > ? AND content IS NOT NULL "
        "ON CONFLICT (player_id) DO UPDATE SET content = excluded.content",
        {call.player.id, Stamp(call.now)});
    Require(hasArrived, ErrorCode::NotFound, "Nothing has been uploaded");
    DropUpload(call);
}

void AbortUpload(Call& call, const wire::AbortUpload& request) {
    RequireSaveFile(request.fileName);
    DropUpload(call);
}

}  // namespace

std::string DownloadFile(Database& database, std::string_view address, UtcTime now) {
    std::optional<std::string> content;
    database.Read([&](Sql& sql) {
        content = sql.Text(
            "SELECT content FROM downloads JOIN files USING (player_id) WHERE token_hash = ? AND expires_at > ?",
            {Hash(address), Stamp(now)});
    });
    Require(content.has_value(), ErrorCode::NotFound, kNoSuchAddress);
    return FromBase64(*content);
}

void UploadFile(Database& database, std::string_view address, std::string_view bytes, UtcTime now) {
    Require(!bytes.empty(), ErrorCode::InvalidRequest, "The file is empty");
    const Row parameters = {ToBase64(bytes), Hash(address), Stamp(now)};
    database.Write([&](Sql& sql) {
        const bool isPending =
            sql.Run("UPDATE uploads SET content = ? WHERE token_hash = ? AND expires_at > ?", parameters);
        Require(isPending, ErrorCode::NotFound, kNoSuchAddress);
    });
}

void AddFileCalls(CallTable& table) {
    table.Add(ListFiles);
    table.Add(InitiateUpload);
    table.Add(FinalizeUpload);
    table.Add(AbortUpload);
}

}  // namespace mg::server
