#include "online/client/BackendClient.h"

#include "engine/base/Log.h"
#include "wire/Codec.h"

namespace mg {
namespace {

std::string Printable(const nlohmann::json& json) {
    return wire::WithoutSecrets(json).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A function's result is its value; what is no JSON is described instead.
nlohmann::json ResultOf(const HttpResponse& response) {
    const auto body = nlohmann::json::parse(response.body, nullptr, false);
    if (!body.is_object()) return {{"error", response.error.empty() ? "unreadable answer" : response.error}};
    if (!response.IsSuccess()) return {{"error", body}};
    return body.contains("logs") ? body.value("value", nlohmann::json()) : body;
}

bool OnlyReads(std::string_view call) { return call.starts_with("Get") || call.starts_with("List"); }

// Why no answer came (a refused address, an untrusted certificate) is told when it first happens, and again only
// after an answer or for another reason.
void TellWhyNoAnswer(const HttpResponse& response) {
    static std::string lastReason;
    if (response.status != 0) return lastReason.clear();
    if (response.error.empty() || std::exchange(lastReason, response.error) == response.error) return;
    Log::Warning("The backend at {} gives no answer: {}", BackendClient::BaseUrl(), response.error);
}

}  // namespace

void BackendClient::SetBaseUrl(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    s_BaseUrl = std::move(url);
}

void BackendClient::Post(std::string_view name, const std::string& path, std::string body, Http::OnResponse reply) {
    HttpRequest request{HttpMethod::Post, s_BaseUrl + path, {{"Content-Type", "application/json"}}, body};
    request.mayArriveTwice = OnlyReads(name);
    if (!s_SessionToken.empty()) request.headers.emplace_back("Authorization", "Bearer " + s_SessionToken);
    Http::Send(std::move(request), [name = std::string(name), body, reply](HttpResponse& response) {
        if (s_Observer) s_Observer({name, Printable(nlohmann::json::parse(body)), Printable(ResultOf(response))});
        TellWhyNoAnswer(response);
        reply(response);
    });
}

void BackendClient::LogError(const wire::Error& error) {
    Log::Message("Opps Something went wrong: {}", error.Report());
}

}  // namespace mg
