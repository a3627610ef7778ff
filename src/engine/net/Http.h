#pragma once

// HTTP and HTTPS without blocking. Every request gets exactly one answer, on the main thread, from a later Poll.
// A request's patience is counted on the frame clock, so a time-out comes after that much play, however fast the
// frames run.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Reply.h"

namespace mg {

enum class HttpMethod { Get, Put, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Seconds of frame time until a request without its answer fails.
    float timeoutSeconds = 15;
    // A longer answer is a failure.
    std::size_t maxResponseBytes = 16 << 20;
    // A request on a kept connection is sent again if that breaks before the answer. Any other gets a new connection.
    bool mayArriveTwice = true;
};

struct HttpResponse {
    // 0 when no whole answer arrived; `error` then says why and the body is empty.
    int status = 0;
    std::string body;
    std::string error;

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

class Http {
public:
    // The answer is the reply's own: its transfer ends once it is delivered, so the reply may take the body.
    using OnResponse = Reply<HttpResponse&>;

    // Only a GET without headers follows redirects, so no token or upload ever goes to another address.
    static void Send(HttpRequest request, OnResponse reply);
    static void Get(std::string url, OnResponse reply);
    static void Put(std::string url, std::string bytes, OnResponse reply);
    static void Post(std::string url, std::string json, OnResponse reply);

    // Moves the transfers on, and delivers the finished ones in the order they were asked for.
    static void Poll();
    // Blocks until every transfer has finished or has been told by its server, with the interim status 102, that the
    // answer is still to come; delivers nothing. Called before each frame, it makes runs repeat.
    static void WaitUntilIdle();
    // No request is waiting for its answer.
    static bool IsIdle();
    // Drops every request unanswered and closes the connections.
    static void Shutdown();
};

}  // namespace mg
