#include "server/http/Connection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace mg::server {
namespace {

constexpr int kSendBuffer = 256 << 10;

Connection::Instant Now() { return std::chrono::steady_clock::now(); }
bool MayTryAgain() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

Connection::Connection(int socket, int stopSignal, const std::atomic<bool>& isStopping)
    : m_Socket(socket), m_StopSignal(stopSignal), m_IsStopping(isStopping), m_WaitingSince(Now()) {
    const int on = 1;
    setsockopt(m_Socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Otherwise the system would queue up to several megabytes for each client that reads nothing, out of sight of
    // the limits on downloads. This is still ample for a client far away.
    setsockopt(m_Socket, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
}

Connection::~Connection() { close(m_Socket); }

void Connection::WaitAtMost(std::chrono::milliseconds time) {
    m_WaitingSince = Now();
    m_Deadline = Now() + time;
}

bool Connection::Await(short events) const {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_Deadline - Now()).count();
        if (left <= 0) return false;
        pollfd watched[] = {{m_Socket, events}, {m_StopSignal, POLLIN}};
        const int ready = poll(watched, m_IsUnderWay ? 1 : 2, static_cast<int>(left));
        // What the client has already sent is taken, even from a server that stops.
        if (ready >= 0 || errno != EINTR) return ready > 0 && (watched[0].revents != 0 || watched[1].revents == 0);
    }
}

bool Connection::AwaitInput() {
    // A client that asked whether to go on sends nothing more until it has heard back.
    if (m_Input.empty() && !Flush()) return false;
    while (m_Input.empty()) {
        if (!Await(POLLIN)) return false;
        const ssize_t size = recv(m_Socket, m_Buffer.data(), m_Buffer.size(), MSG_DONTWAIT);
        if (size == 0 || (size < 0 && !MayTryAgain())) return false;
        if (size > 0) m_Input = {m_Buffer.data(), static_cast<std::size_t>(size)};
    }
    return true;
}

std::optional<std::string_view> Connection::Take(std::size_t size, std::string& room) {
    if (size > m_InputLeft) return std::nullopt;
    m_InputLeft -= size;
    if (m_Input.size() >= size) {
        const std::string_view taken = m_Input.substr(0, size);
        m_Input.remove_prefix(size);
        return taken;
    }
    // Grown only as the bytes arrive, so that a client that names a large body and sends little holds little.
    room.clear();
    while (room.size() < size) {
        if (m_Input.empty() && !AwaitInput()) return std::nullopt;
        const std::string_view part = m_Input.substr(0, size - room.size());
        room += part;
        m_Input.remove_prefix(part.size());
    }
    return room;
}

void Connection::DiscardInput() {
    while (AwaitInput()) m_Input = {};
}

bool Connection::Flush() {
    const std::string output = std::exchange(m_Output, {});
    for (std::string_view left = output; !left.empty();) {
        const ssize_t sent = send(m_Socket, left.data(), left.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent >= 0) {
            left.remove_prefix(sent);
        } else if (!MayTryAgain() || !Await(POLLOUT)) {
            return false;
        }
    }
    return true;
}

void Connection::EndOutput() { shutdown(m_Socket, SHUT_WR); }

void Connection::Abort() { shutdown(m_Socket, SHUT_RDWR); }

}  // namespace mg::server
