#pragma once

// Lets a test make a call go wrong. A call that is given one of the first faults is not carried out; one that is
// given a fault ending in "AfterCommit" is carried out, and then its answer is lost.

#include <functional>
#include <string_view>

namespace mg::server {

enum class Fault {
    None,
    Error,    // HTTP 503 with an error record
    Timeout,  // HTTP 102 alone, and then no answer for as long as the client cares to wait
    Drop,     // the connection closes without an answer: a time-out that takes no time
    Garbage,  // HTTP 200 with bytes that are neither JSON, a save nor a picture
    Refused,  // HTTP 404 with an error record: the server has nothing at that address
    NoValue,  // HTTP 200 with a function result that holds no value
    // What a proxy or a load balancer in front of the server answers when the way to it is blocked or broken.
    Throttled,       // HTTP 429
    BadGateway,      // HTTP 502 with a page of the proxy's own
    GatewayTimeout,  // HTTP 504 with a page of the proxy's own
    ErrorAfterCommit,
    TimeoutAfterCommit,
    DropAfterCommit,
};

// The way an answer is lost, whether or not the call was carried out first.
constexpr Fault LostAnswer(Fault fault) {
    switch (fault) {
        case Fault::ErrorAfterCommit: return Fault::Error;
        case Fault::TimeoutAfterCommit: return Fault::Timeout;
        case Fault::DropAfterCommit: return Fault::Drop;
        default: return fault;
    }
}

// Gets the name of the call ("GetServerTimeNow"), or "Probe", "Art", "DownloadFile" or "UploadFile".
// It runs on the server's threads, one at a time.
using RequestHook = std::function<Fault(std::string_view call)>;

}  // namespace mg::server
