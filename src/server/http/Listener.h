#pragma once

// Accepts connections and serves each on a thread of its own, so that no client waits behind a slow one.

#include <atomic>
#include <functional>
#include <list>
#include <string>
#include <thread>

#include "server/http/Connection.h"

namespace mg::server {

class Listener {
public:
    using Serve = std::function<void(Connection&)>;

    // Throws std::runtime_error when the address cannot be listened on.
    Listener(const std::string& host, int port, int maxConnections, Serve serve);
    ~Listener();

    int Port() const { return m_Port; }
    // Returns once every connection's thread has ended.
    void Stop();

private:
    struct Client;

    void AcceptUntilStopped();
    void Admit(int socket);
    bool MakeRoom();

    Serve m_Serve;
    int m_MaxConnections;
    int m_Socket;
    int m_Port;
    int m_StopSignal;
    std::atomic<bool> m_IsStopping = false;
    std::list<Client> m_Clients;  // touched only by the accepting thread
    std::thread m_Acceptor;
};

}  // namespace mg::server
