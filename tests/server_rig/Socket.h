#pragma once

// A bare connection to a server on this machine, for sending it anything at all.

#include <string>
#include <string_view>

namespace mg::server {

struct Reply {
    int status = 0;  // 0 when the connection ended before a whole answer had come
    std::string body;
};

class Socket {
public:
    // A small `receiveBuffer` makes a client that takes little at a time.
    explicit Socket(int port, int receiveBuffer = 0);
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    void Send(std::string_view bytes);
    void EndSending();
    Reply Receive();
    // Reads no further than the head of the next answer, and returns its status; Receive gives the rest.
    int ReceiveStatus();

private:
    bool ReadMore();

    int m_Socket;
    std::string m_Input;
};

}  // namespace mg::server
