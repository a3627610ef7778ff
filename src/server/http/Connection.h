#pragma once

// A client's socket. Every wait on it ends at a deadline, however slowly the client sends or reads, and an answer
// leaves in one piece. When the server stops, a client with nothing under way is let go at once; a request that has
// begun to arrive is read to its end and answered first.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mg::server {

class Connection {
public:
    using Instant = std::chrono::steady_clock::time_point;

    // Takes over the socket. `stopSignal` is a descriptor that becomes readable when the server stops, and `isStopping`
    // turns true at the same moment, for asking without a system call.
    Connection(int socket, int stopSignal, const std::atomic<bool>& isStopping);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // From now on the client has this long to send or take what is expected of it.
    void WaitAtMost(std::chrono::milliseconds time);
    // The server is at work on a request, and not waiting for the client.
    void SetBusy() { m_WaitingSince = Instant::max(); }
    // While a request is under way, the stop signal ends no wait.
    void SetUnderWay(bool isUnderWay) { m_IsUnderWay = isUnderWay; }
    bool IsStopping() const { return m_IsStopping.load(); }
    Instant WaitingSince() const { return m_WaitingSince; }

    // Reads fail once they have given this many more bytes.
    void LimitInput(std::size_t bytes) { m_InputLeft = bytes; }
    bool AwaitInput();
    // The number of bytes, or -1 when no more will come. The library reads a request's head a byte at a time, so the
    // byte that has arrived already is taken here without a call.
    std::ptrdiff_t Read(char* data, std::size_t size) {
        if (m_InputLeft == 0 || (m_Input.empty() && !AwaitInput())) return -1;
        if (size == 1) {
            *data = m_Input.front();
        } else {
            size = m_Input.copy(data, std::min(size, m_InputLeft));
        }
        m_Input.remove_prefix(size);
        m_InputLeft -= size;
        return static_cast<std::ptrdiff_t>(size);
    }
    // The next `size` bytes: a view of those that have arrived where they came in one piece, and otherwise gathered
    // in `room`. Nothing when the client stops sending first, or the limit on input is reached.
    std::optional<std::string_view> Take(std::size_t size, std::string& room);
    // Throws away what arrives until the client closes.
    void DiscardInput();

    void Write(std::string_view bytes) { m_Output += bytes; }
    void DropOutput() { m_Output.clear(); }
    bool Flush();
    void EndOutput();
    // Ends every wait. May be called from another thread.
    void Abort();

    int Socket() const { return m_Socket; }

private:
    bool Await(short events) const;

    int m_Socket;
    int m_StopSignal;
    const std::atomic<bool>& m_IsStopping;
    std::atomic<Instant> m_WaitingSince;
    bool m_IsUnderWay = false;
    Instant m_Deadline;
    std::array<char, 16384> m_Buffer;
    std::string_view m_Input;
    std::size_t m_InputLeft = 0;
    std::string m_Output;
};

}  // namespace mg::server
