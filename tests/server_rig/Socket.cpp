/*
 * A blocking HTTP connection to a port on this machine, which sends raw bytes and parses the
 * replies. Received bytes gather in m_Input until a reply is whole; Receive then removes it, while
 * ReceiveStatus leaves it there to be received later.
 */
#include "server_rig/Socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace mg::server {

Socket::Socket(int port, int receiveBuffer) : m_Socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    setsockopt(m_Socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Set before connecting, since TCP settles its window scaling in the handshake.
    if (receiveBuffer > 0) setsockopt(m_Socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    // A failure shows as an empty reply.
    connect(m_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

Socket::~Socket() { close(m_Socket); }

// Without MSG_NOSIGNAL, writing to a connection the server has closed would end the test by
// SIGPIPE.
void Socket::Send(std::string_view bytes) { send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

void Socket::EndSending() { shutdown(m_Socket, SHUT_WR); }

bool Socket::ReadMore() {
    char buffer[16384];
    const ssize_t size = recv(m_Socket, buffer, sizeof buffer, 0);
    if (size > 0) m_Input.append(buffer, size);
    return size > 0;
}

int Socket::ReceiveStatus() {
    while (m_Input.find("\r\n\r\n") == std::string::npos) {
        if (!ReadMore()) return 0;
    }
    return std::atoi(&m_Input[std::string_view("HTTP/1.1 ").size()]);
}

Reply Socket::Receive() {
    constexpr std::string_view kVersion = "HTTP/1.1 ", kLength = "Content-Length: ", kBlankLine = "\r\n\r\n";
    while (m_Input.find(kBlankLine) == std::string::npos) {
        if (!ReadMore()) return {};
    }
    const std::size_t start = m_Input.find(kBlankLine) + kBlankLine.size();
    const std::size_t length = m_Input.find(kLength);
    // A missing header gives npos, which is not below start, so the body counts as empty; the same
    // test ignores the words when they occur in a body.
    const std::size_t size = length < start ? std::atol(&m_Input[length + kLength.size()]) : 0;
    while (m_Input.size() < start + size) {
        if (!ReadMore()) return {};
    }
    Reply reply{std::atoi(&m_Input[kVersion.size()]), m_Input.substr(start, size)};
    m_Input.erase(0, start + size);
    return reply;
}

}  // namespace mg::server
