/*
 * Turns an HTTP request into an answer. The method and path select a route, an optional hook may
 * name a fault to play, and the route's method then does the work through the backend, the files
 * or the call table. Exceptions from these steps end in Answer, which makes a Refusal into its own
 * error and logs the rest behind a general one. The hook and the room for downloads are shared
 * between requests; the hook is guarded by its mutex.
 */
#include "server/Routes.h"

#include <fstream>
#include <iterator>

#include "server/Log.h"
#include "server/Secrets.h"
#include "server/calls/CallTable.h"
#include "server/calls/Files.h"
#include "wire/Files.h"

namespace mg::server {
namespace {

constexpr std::size_t kMaxCallSize = 64 << 10;
// Room for a few dozen of the largest saves; a player needs one download at a time.
constexpr std::size_t kMaxDownloadBytes = 64 << 20;
constexpr int kMaxDownloadsOfPlayer = 2;
constexpr std::string_view kArtPath = "/art/";
constexpr std::string_view kPictureSuffix = ".png";

// No session has an empty hash, so a call without a token finds none, as it would by the hash of nothing; a login,
// which has no token, thus hashes nothing.
std::string HashOfToken(const HttpRequest& request) {
    return request.bearerToken.empty() ? std::string() : Hash(request.bearerToken);
}

HttpAnswer Unavailable() { return ErrorAnswer(ErrorCode::Unavailable, "The server cannot answer right now"); }

// Expects a fault that has been through LostAnswer. Error has no case of its own and gets the
// default, the same answer as a real failure.
HttpAnswer FaultyAnswer(Fault fault) {
    switch (fault) {
        case Fault::Timeout: return {.delivery = Delivery::Never};
        case Fault::Drop: return {.delivery = Delivery::BrokenOff};
        case Fault::Garbage: return {.body = "\xFF\xFE<html>{\"value\": [garbage"};
        case Fault::NoValue: return {.body = wire::Encode(wire::FunctionResult{})};
        case Fault::Refused: return ErrorAnswer(ErrorCode::NotFound, "There is nothing at that address");
        case Fault::Throttled: return {.status = 429, .body = "Too many requests", .contentType = "text/plain"};
        case Fault::BadGateway:
            return {.status = 502, .body = "<html><body>Bad gateway</body></html>", .contentType = "text/html"};
        case Fault::GatewayTimeout:
            return {.status = 504, .body = "<html><body>Gateway time-out</body></html>", .contentType = "text/html"};
        default: return Unavailable();
    }
}

// A name without dots and slashes cannot lead out of the art folder.
bool IsPictureName(std::string_view name) {
    if (!name.ends_with(kPictureSuffix)) return false;
    name.remove_suffix(kPictureSuffix.size());
    // The characters are taken as unsigned because isalnum is undefined for negative values, which
    // the bytes of UTF-8 text can be where char is signed.
    return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

}  // namespace

// For a POST the name is a view into the request's path, so a Route must not outlive its request.
struct Routes::Route {
    std::string_view name;
    HttpAnswer (Routes::*answer)(const HttpRequest&);
};

Routes::Routes(Backend& backend, std::filesystem::path artFolder)
    : m_Backend(backend),
      m_ArtFolder(std::move(artFolder)),
      m_Calls(std::make_unique<CallTable>()),
      m_Downloads(kMaxDownloadBytes, kMaxDownloadsOfPlayer) {}

Routes::~Routes() = default;

// The largest body that each method may bring, in bytes: that of a file for PUT, 65,536 for POST,
// and none for the others, whose routes read no body.
std::size_t Routes::MaxBodySize(std::string_view method) const {
    if (method == "PUT") return wire::kMaxFileBytes;
    return method == "POST" ? kMaxCallSize : 0;
}

HttpAnswer Routes::Answer(const HttpRequest& request) {
    try {
        // Inside the try block, so that an unknown path becomes a "not found" answer like other
        // refusals.
        const Route route = Find(request);
        const Fault fault = FaultFor(route.name);
        if (fault == Fault::None) return (this->*route.answer)(request);
        // True for the faults ending in "AfterCommit": DropAfterCommit becomes Drop, so the call
        // is carried out, its answer is thrown away and the connection breaks. If the call itself
        // throws, the client gets that error and not the planned fault.
        if (LostAnswer(fault) != fault) (this->*route.answer)(request);
        return FaultyAnswer(LostAnswer(fault));
    } catch (const Refusal& refusal) {
        return ErrorAnswer(refusal.code, refusal.what());
    } catch (const std::exception& error) {
        // The details go to the log alone; the client learns no more than that the server is
        // unavailable.
        LogFailure(error.what());
        return Unavailable();
    }
}

void Routes::SetRequestHook(RequestHook hook) {
    const std::lock_guard lock(m_HookMutex);
    m_Hook = std::move(hook);
    m_HasHook = static_cast<bool>(m_Hook);
}

Routes::Route Routes::Find(const HttpRequest& request) {
    const std::string_view path = request.path;
    const bool isGet = request.method == "GET" || request.method == "HEAD";
    // A POST is accepted at whatever path, and its last part names the call for the hook:
    // "/a/b/GetServerTimeNow" gives "GetServerTimeNow". Whether such a call exists is left to the
    // call table.
    if (request.method == "POST") return {path.substr(path.rfind('/') + 1), &Routes::AnswerCall};
    if (request.method == "PUT" && path.starts_with(kFilesPath)) return {"UploadFile", &Routes::AnswerUpload};
    if (isGet && path.starts_with(kFilesPath)) return {"DownloadFile", &Routes::AnswerDownload};
    if (isGet && path.starts_with(kArtPath)) return {"Art", &Routes::AnswerArt};
    if (isGet && path == "/") return {"Probe", &Routes::AnswerProbe};
    throw Refusal(ErrorCode::NotFound, "There is nothing at that path");
}

Fault Routes::FaultFor(std::string_view call) {
    // Lets requests pass without taking the lock while no hook is set. The hook is tested again
    // under the lock, because it may have been removed in between; it also runs under the lock,
    // which is what keeps it to one call at a time.
    if (!m_HasHook) return Fault::None;
    const std::lock_guard lock(m_HookMutex);
    return m_Hook ? m_Hook(call) : Fault::None;
}

HttpAnswer Routes::AnswerProbe(const HttpRequest&) { return {.body = "Marrowgate\n", .contentType = "text/plain"}; }

HttpAnswer Routes::AnswerArt(const HttpRequest& request) {
    const std::string_view name = request.path.substr(kArtPath.size());
    std::ifstream file;
    // With no art folder or an unsuitable name the file stays closed, so these cases and a missing
    // picture share one answer.
    if (!m_ArtFolder.empty() && IsPictureName(name)) file.open(m_ArtFolder / name, std::ios::binary);
    Require(file.is_open(), ErrorCode::NotFound, "No such picture");
    return {.body = {std::istreambuf_iterator<char>(file), {}}, .contentType = "image/png"};
}

HttpAnswer Routes::AnswerDownload(const HttpRequest& request) {
    Download download = DownloadFile(m_Backend.GetDatabase(), m_Downloads, request.path, m_Backend.Now());
    return {.body = std::move(download.bytes),
            .contentType = "application/octet-stream",
            .hold = std::move(download.reservation)};
}

HttpAnswer Routes::AnswerUpload(const HttpRequest& request) {
    UploadFile(m_Backend.GetDatabase(), request.path, request.body, m_Backend.Now());
    return {.body = wire::Encode(wire::Done{})};
}

// Gives the call table three ways to reach the database: a full run with a player, a purchase in
// one statement, and other work in one statement. The latter two report when the database cannot
// do it, with nothing changed. All three refer to the request and to this frame, so they must not
// be kept after Answer returns.
HttpAnswer Routes::AnswerCall(const HttpRequest& request) {
    const auto run = [&](Access access, Login login, Wait wait, const CallTable::Handler& handler) {
        const Backend::FindPlayer findCaller = [&](Sql& sql, UtcTime now) {
            const auto player = LoadPlayerOfSession(sql, Hash(request.bearerToken), now, access);
            // Thrown before the handler starts, so a call that needs a login does nothing without
            // a valid session.
            Require(player.has_value(), ErrorCode::NotLoggedIn, "Not logged in");
            return *player;
        };
        // A call that needs no login gets an empty function and runs for nobody. A call that does
        // not wait for the disk may be answered before its commit is durable.
        m_Backend.Run(access, login == Login::Needed ? findCaller : nullptr, handler, wait == Wait::ForDisk);
    };
    const auto buy = [&](const std::function<Purchase(const Economy&)>& price) {
        return m_Backend.BuyInOneStatement(Hash(request.bearerToken), price);
    };
    const auto statement = [&](const std::function<void(Sql&, UtcTime, const std::string&)>& work) {
        return m_Backend.RunOneStatement(
            [&, tokenHash = HashOfToken(request)](Sql& sql, UtcTime now) { work(sql, now, tokenHash); });
    };
    return {.body = m_Calls->Answer(std::string(request.path), request.body, {run, buy, statement})};
}

}  // namespace mg::server
