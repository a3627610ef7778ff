#pragma once

// Speaks HTTP on a connection. cpp-httplib reads and writes the messages; the waiting and the limits are ours,
// because its own loop lets a few slow or idle clients hold all its threads.

#include <chrono>
#include <memory>

#include "server/http/Connection.h"
#include "server/http/Message.h"

namespace mg::server {

class Protocol {
public:
    Protocol(HttpService& service, std::chrono::milliseconds requestTimeout);
    ~Protocol();

    // Answers requests until the connection ends. Many threads may be in here at once.
    void Serve(Connection& connection);

private:
    class Parser;

    std::unique_ptr<Parser> m_Parser;
    std::chrono::milliseconds m_RequestTimeout;
};

}  // namespace mg::server
