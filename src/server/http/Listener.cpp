/*
 * Accepts clients on one thread and serves each on a thread of its own. The acceptor alone adds,
 * reaps and drops clients, so the list needs no lock; a client's thread reports its end only
 * through `isDone`. Stopping wakes the acceptor, which closes the listening socket and waits for
 * the clients before it ends.
 */
#include "server/http/Listener.h"

#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "server/Log.h"

namespace mg::server {
namespace {

// A connection that can't be accepted keeps the socket readable, so without a pause the loop would
// spin.
constexpr std::chrono::milliseconds kPauseWithoutDescriptors{50};

int OpenSocket(const std::string& host, int port) {
    const auto failure = [&](const char* reason) {
        return std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", host, port, reason));
    };
    const addrinfo wanted{.ai_flags = AI_PASSIVE, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        throw failure(gai_strerror(error));
    }
    // Frees the addresses on the throwing path as well.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, freeaddrinfo);

    const int descriptor = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    // Lets a restarted server bind while connections of the previous run still linger.
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(descriptor, address->ai_addr, address->ai_addrlen) != 0 || listen(descriptor, SOMAXCONN) != 0) {
        // Kept before `close`, which may overwrite errno.
        const int error = errno;
        close(descriptor);
        throw failure(std::strerror(error));
    }
    return descriptor;
}

int BoundPort(int socket) {
    // The port lies at the same place in both kinds of address.
    sockaddr_in6 address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    // Asked of the system because port 0 lets it choose one.
    return ntohs(address.sin6_port);
}

}  // namespace

// The thread comes last, so it is destroyed, and thereby joined, before the connection that it
// uses.
struct Listener::Client {
    Client(int socket, int stopSignal, const std::atomic<bool>& isStopping)
        : connection(socket, stopSignal, isStopping) {}

    Connection connection;
    std::atomic<bool> isDone = false;
    std::jthread thread;
};

Listener::Listener(const std::string& host, int port, int maxConnections, Serve serve)
    : m_Serve(std::move(serve)),
      m_MaxConnections(maxConnections),
      m_Socket(OpenSocket(host, port)),
      m_Port(BoundPort(m_Socket)),
      m_StopSignal(eventfd(0, EFD_CLOEXEC)),
      m_Acceptor([this] { AcceptUntilStopped(); }) {}

Listener::~Listener() { Stop(); }

void Listener::Stop() {
    // A second call, such as the destructor's after an explicit stop, ends here.
    if (!m_Acceptor.joinable()) return;
    m_IsStopping = true;
    // Nobody reads the signal back, so it stays readable for the acceptor and for every connection
    // that watches it. It may be closed only after the join, when no client is left.
    eventfd_write(m_StopSignal, 1);
    m_Acceptor.join();
    close(m_StopSignal);
}

void Listener::AcceptUntilStopped() {
    pollfd watched[] = {{m_Socket, POLLIN}, {m_StopSignal, POLLIN}};
    while (poll(watched, std::size(watched), -1) < 0 || watched[1].revents == 0) {
        // Erasing a client joins its thread, which is brief here, since setting `isDone` is the
        // last thing it does.
        m_Clients.remove_if([](const Client& client) { return client.isDone.load(); });
        const int socket = accept4(m_Socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket >= 0) {
            Admit(socket);
        } else if ((errno == EMFILE || errno == ENFILE) && !MakeRoom()) {
            std::this_thread::sleep_for(kPauseWithoutDescriptors);
        }
    }
    close(m_Socket);
    // Joins each client's thread, so a request under way is finished first.
    m_Clients.clear();
}

void Listener::Admit(int socket) {
    if (std::ssize(m_Clients) >= m_MaxConnections && !MakeRoom()) {
        close(socket);
        return;
    }
    // The list leaves its elements in place, so the reference that the thread holds stays good
    // while others come and go.
    Client& client = m_Clients.emplace_back(socket, m_StopSignal, m_IsStopping);
    try {
        client.thread = std::jthread([this, &client] {
            try {
                m_Serve(client.connection);
            } catch (const std::exception& error) {
                LogFailure(error.what());
            }
            // Ends the connection for the client now; the descriptor itself stays open until the
            // acceptor erases the entry.
            client.connection.Abort();
            client.isDone = true;
        });
    } catch (const std::system_error& error) {
        LogFailure(error.what());
        m_Clients.pop_back();
    }
}

// Drops the client that has kept the server waiting longest; never one whose request is being worked on.
bool Listener::MakeRoom() {
    const auto waitingSince = [](const Client& client) { return client.connection.WaitingSince(); };
    const auto slowest = std::ranges::min_element(m_Clients, {}, waitingSince);
    // A busy client's time is the maximum, so finding that as the smallest means that all are
    // busy.
    if (slowest == m_Clients.end() || waitingSince(*slowest) == Connection::Instant::max()) return false;
    // Must precede the erasing, which joins the thread: a thread still waiting for its client
    // would hold up the acceptor until the deadline.
    slowest->connection.Abort();
    m_Clients.erase(slowest);
    return true;
}

}  // namespace mg::server
