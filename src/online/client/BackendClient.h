#pragma once

// Carries the wire's requests to the backend and holds the session's token. Every call ends in exactly one of its two
// handlers, on the main thread, in a later frame. To send one, include online/client/Call.h.

#include <functional>
#include <string>

#include "engine/net/Http.h"
#include "wire/Error.h"

namespace mg {

using OnBackendError = std::function<void(const wire::Error&)>;

class BackendClient {
public:
    // A finished call, as JSON texts without their secrets.
    struct CallRecord {
        std::string name, args, result;
    };

    static void SetBaseUrl(std::string url);
    static const std::string& BaseUrl() { return s_BaseUrl; }
    static void SetSessionToken(std::string token) { s_SessionToken = std::move(token); }
    static void ForgetAllCredentials() { s_SessionToken.clear(); }
    static void SetCallObserver(std::function<void(const CallRecord&)> observer) { s_Observer = std::move(observer); }

    static void Post(std::string_view name, const std::string& path, std::string body, Http::OnResponse reply);

    // The usual end of a failed call.
    static void LogError(const wire::Error& error);

private:
    static inline std::string s_BaseUrl;
    static inline std::string s_SessionToken;
    static inline std::function<void(const CallRecord&)> s_Observer;
};

}  // namespace mg
