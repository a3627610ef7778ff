/*
 * Builds the server's parts into one chain and passes each public operation to the part that does
 * it. A connection goes from the listener to the protocol, which is built on the routes, and they
 * on the backend.
 */
#include "server/Server.h"

#include <fmt/format.h>

#include "server/Backend.h"
#include "server/Operator.h"
#include "server/Routes.h"
#include "server/http/Listener.h"
#include "server/http/Protocol.h"

namespace mg::server {

struct Server::Parts {
    explicit Parts(const ServerOptions& options)
        : host(options.host),
          backend(options.database, options.databaseConnections, options.contentFolder, options.clock),
          routes(backend, options.artFolder),
          protocol(routes, options.requestTimeout),
          listener(host, options.port, options.maxConnections, [this](Connection& client) { protocol.Serve(client); }) {
    }

    // The order matters: each part uses those above it. The listener comes last, so it starts
    // after the others and is destroyed before them.
    std::string host;
    Backend backend;
    Routes routes;
    Protocol protocol;
    Listener listener;
};

Server::Server(ServerOptions options) : m_Parts(std::make_unique<Parts>(options)) {}

Server::~Server() = default;

int Server::Port() const { return m_Parts->listener.Port(); }

std::string Server::Url() const {
    const std::string& host = m_Parts->host;
    const bool isIPv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIPv6 ? "[" + host + "]" : host, Port());
}

void Server::Stop() { m_Parts->listener.Stop(); }

std::string Server::Operate(const std::vector<std::string>& command) {
    return server::Operate(m_Parts->backend, command);
}

void Server::Sweep() { m_Parts->backend.Sweep(); }

void Server::SetRequestHook(RequestHook hook) { m_Parts->routes.SetRequestHook(std::move(hook)); }

}  // namespace mg::server
