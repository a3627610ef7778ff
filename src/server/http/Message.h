#pragma once

// A request and its answer, as the routes see them.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "wire/Error.h"

namespace mg::server {

struct HttpRequest {
    std::string_view method;
    std::string_view path;
    std::string_view bearerToken;
    std::string_view body;
};

enum class Delivery { Whole, BrokenOff, Never };

struct HttpAnswer {
    int status = 200;
    std::string body;
    const char* contentType = "application/json";
    Delivery delivery = Delivery::Whole;
    // Kept until the answer has left, or the connection has ended.
    std::shared_ptr<const void> hold;
};

HttpAnswer ErrorAnswer(wire::ErrorCode code, std::string message);

// What is served.
class HttpService {
public:
    virtual ~HttpService() = default;
    virtual std::size_t MaxBodySize(std::string_view method) const = 0;
    virtual HttpAnswer Answer(const HttpRequest& request) = 0;
};

}  // namespace mg::server
