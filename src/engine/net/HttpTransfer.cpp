#include "engine/net/HttpTransfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <regex>

#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace mg {

namespace {

constexpr long kMaxRedirects = 5;
// The library's own limit, in real time, only ends a transfer whose frame clock stands still, as while the game
// finishes its requests before it sleeps or quits. Well past the patience, it never races the frame clock in play.
constexpr float kRealTimeLimitFactor = 4;
constexpr int kStatusProcessing = 102;
// Room for any card picture with its headers in one read of the socket. In the library's 16 KB, a picture of 47 KB
// took three reads, each after a check for more bytes.
constexpr long kReceiveRoomBytes = 256 << 10;

bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

std::string WithoutRealTime(const std::string& reason) {
    static const std::regex kSpent(" after [0-9]+ (ms|milliseconds)");
    return std::regex_replace(reason, kSpent, "");
}

HttpTransfer::HttpTransfer(CURLM* pool, HttpRequest request, Http::OnResponse reply)
    : m_Pool(pool),
      m_Request(std::move(request)),
      m_Reply(std::move(reply)),
      m_Deadline(Time::Elapsed() + m_Request.timeoutSeconds) {
    SetRoute();
    SetContent();
    if (curl_multi_add_handle(m_Pool, m_Handle.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

HttpTransfer::~HttpTransfer() { curl_multi_remove_handle(m_Pool, m_Handle.get()); }

// Certificates and host names are verified by default.
void HttpTransfer::SetRoute() {
    Set(CURLOPT_URL, m_Request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, m_Request.url.starts_with("https:") ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, long{m_Request.method == HttpMethod::Get && m_Request.headers.empty()});
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_TIMEOUT_MS, long{std::max(1, ToInt(m_Request.timeoutSeconds * kRealTimeLimitFactor * 1000))});
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_BUFFERSIZE, kReceiveRoomBytes);
    Set(CURLOPT_ERRORBUFFER, m_ErrorText.data());
    Set(CURLOPT_FRESH_CONNECT, long{!m_Request.mayArriveTwice});
    Set(CURLOPT_FORBID_REUSE, long{!m_Request.mayArriveTwice});
    // The user's proxy could not reach the embedded backend.
    if (IsLoopback(m_Request.url)) Set(CURLOPT_PROXY, "");
}

void HttpTransfer::SetContent() {
    if (m_Request.method != HttpMethod::Get) {
        Set(CURLOPT_POSTFIELDS, m_Request.body.data());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body.size()));
        if (m_Request.method == HttpMethod::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
        // Saves the round trip that asks for leave to send a large body.
        AddHeader("Expect:");
        const auto isType = [](const auto& header) { return curl_strequal(header.first.c_str(), "Content-Type"); };
        if (std::ranges::none_of(m_Request.headers, isType)) AddHeader("Content-Type: application/octet-stream");
    }
    for (const auto& [name, value] : m_Request.headers) AddHeader(name + ": " + value);
    Set(CURLOPT_HTTPHEADER, m_Headers.get());
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    Set(CURLOPT_HEADERDATA, this);
}

void HttpTransfer::AddHeader(const std::string& line) {
    m_Headers.reset(curl_slist_append(m_Headers.release(), line.c_str()));
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    std::string& body = self.m_Response.body;
    if (body.size() + count > self.m_Request.maxResponseBytes) return 0;
    // An answer that says its length gets its room at once, rather than moved to ever larger blocks as it comes in.
    if (body.empty()) {
        curl_off_t length = -1;
        curl_easy_getinfo(self.m_Handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length > 0) body.reserve(std::min(static_cast<std::size_t>(length), self.m_Request.maxResponseBytes));
    }
    body.append(bytes, count);
    return count;
}

// Sees the status line of every answer, the interim ones included.
std::size_t HttpTransfer::ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* transfer) {
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) {
        const std::string_view code = line.substr(std::min(line.find(' '), line.size() - 1) + 1);
        int status = 0;
        std::from_chars(code.data(), code.data() + code.size(), status);
        static_cast<HttpTransfer*>(transfer)->m_IsHeld = status == kStatusProcessing;
    }
    return count;
}

void HttpTransfer::TimeOutAt(double elapsed) {
    if (m_IsFinished || elapsed < m_Deadline) return;
    m_IsFinished = true;
    m_Response = {.error = fmt::format("No answer came within {:g} s", m_Request.timeoutSeconds)};
}

void HttpTransfer::Finish(CURLcode result) {
    if (std::exchange(m_IsFinished, true)) return;
    if (result != CURLE_OK) {
        const bool isTold = m_ErrorText[0] != '\0';
        m_Response = {.error = result == CURLE_WRITE_ERROR ? "The answer is too long"
                               : isTold                    ? WithoutRealTime(m_ErrorText.data())
                                                           : curl_easy_strerror(result)};
        // The library's text says that it could not connect, the system's says why.
        long systemError = 0;
        curl_easy_getinfo(m_Handle.get(), CURLINFO_OS_ERRNO, &systemError);
        if (systemError != 0)
            m_Response.error += " (" + std::string(std::strerror(static_cast<int>(systemError))) + ")";
        return;
    }
    long status = 0;
    curl_easy_getinfo(m_Handle.get(), CURLINFO_RESPONSE_CODE, &status);
    m_Response.status = static_cast<int>(status);
}

}  // namespace mg
