#include "server/http/Protocol.h"

#include <httplib.h>

#include <limits>
#include <optional>
#include <string_view>

#include "server/http/HeadCheck.h"

namespace mg::server {
namespace {

using wire::ErrorCode;

constexpr std::size_t kMaxHeadSize = 16 << 10;
constexpr std::size_t kMaxPathSize = 256;
constexpr std::chrono::seconds kIdleTime{120};
constexpr std::chrono::seconds kLingerTime{2};
constexpr std::string_view kBearer = "Bearer ";
constexpr std::string_view kBrokenAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n";
// An interim status, which a client takes in and goes on waiting after; it tells a client that waits for every answer
// that this one is not coming.
constexpr std::string_view kStillToCome = "HTTP/1.1 102 Processing\r\n\r\n";

class ConnectionStream : public httplib::Stream {
public:
    explicit ConnectionStream(Connection& connection) : m_Connection(connection) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, size_t size) override {
        const ssize_t count = m_Connection.Read(data, size);
        return count > 0 && !m_Head.Accepts({data, static_cast<size_t>(count)}) ? -1 : count;
    }
    ssize_t write(const char* data, size_t size) override {
        m_Connection.Write({data, size});
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return m_Connection.Socket(); }

private:
    Connection& m_Connection;
    HeadCheck m_Head;
};

// One request and its answer.
struct Exchange {
    Connection& connection;
    // Only after a request that was read to its end is it certain where the next one starts.
    bool mayContinue = false;
    Delivery delivery = Delivery::Whole;
    std::shared_ptr<const void> hold;
};

// The library's handlers are shared by all connections and are not told which one they serve.
thread_local Exchange* t_Exchange = nullptr;

HttpAnswer Malformed() { return ErrorAnswer(ErrorCode::InvalidRequest, "Malformed request"); }

void Fill(httplib::Response& response, HttpAnswer answer) {
    response.status = answer.status;
    response.body = std::move(answer.body);
    response.set_header("Content-Type", answer.contentType);
}

}  // namespace

class Protocol::Parser : httplib::Server {
public:
    explicit Parser(HttpService& service) : m_Service(service) {
        set_keep_alive_timeout(kIdleTime.count());
        set_keep_alive_max_count(std::numeric_limits<int>::max());
        set_pre_routing_handler([this](const auto& request, auto& response) { return Screen(request, response); });
        // Only a body sent in chunks comes this way, and after it the next request's start is not certain.
        const Handler answer = [this](const auto& request, auto& response) {
            Answer(request, request.body, response, false);
        };
        Get(".*", answer).Post(".*", answer).Put(".*", answer);
        set_error_handler(Handler([](const auto&, httplib::Response& response) {
            if (response.body.empty()) Fill(response, Malformed());
        }));
    }

    Exchange ReadAndAnswer(Connection& connection) {
        Exchange exchange{connection};
        ConnectionStream stream(connection);
        bool clientCloses = false;
        connection.LimitInput(kMaxHeadSize);
        t_Exchange = &exchange;
        const bool answered = process_request(stream, false, clientCloses, KeepPlain);
        t_Exchange = nullptr;
        exchange.mayContinue &= answered && !clientCloses;
        return exchange;
    }

private:
    // Bodies are taken and given as they are: no forms, no ranges, and no compression to inflate a small one.
    static void KeepPlain(httplib::Request& request) {
        for (const char* name : {"Content-Type", "Content-Encoding", "Accept-Encoding"}) request.headers.erase(name);
        request.ranges.clear();
        if (!request.has_header("Content-Length")) request.set_header("Content-Length", "0");
    }

    // Runs when the head has been read, and the body not yet. A body of a stated length is read and answered here,
    // which spares the library's copies of it and its matching of the path against a pattern for every request.
    HandlerResponse Screen(const httplib::Request& request, httplib::Response& response) const {
        const std::size_t limit = m_Service.MaxBodySize(request.method);
        const auto length = request.get_header_value<uint64_t>("Content-Length");
        if (request.path.size() > kMaxPathSize || length > limit) {
            Fill(response, ErrorAnswer(ErrorCode::TooLarge, "The request is too large"));
            response.set_header("Connection", "close");
            return HandlerResponse::Handled;
        }
        Connection& connection = t_Exchange->connection;
        connection.LimitInput(limit);
        connection.SetUnderWay(true);
        if (!IsServed(request.method) || request.has_header("Transfer-Encoding")) return HandlerResponse::Unhandled;

        std::string room;
        const std::optional<std::string_view> body = connection.Take(length, room);
        if (!body) {
            Fill(response, Malformed());
            response.set_header("Connection", "close");
            return HandlerResponse::Handled;
        }
        Answer(request, *body, response, true);
        return HandlerResponse::Handled;
    }

    // The methods that have routes; the library refuses the others.
    static bool IsServed(std::string_view method) {
        return method == "POST" || method == "GET" || method == "PUT" || method == "HEAD";
    }

    // `isFramed`: the body's length was given, so the next request starts right after it.
    void Answer(const httplib::Request& request, std::string_view body, httplib::Response& response,
                bool isFramed) const {
        t_Exchange->connection.SetBusy();
        // The first of the fields, as the library's own lookup gives it, without a copy.
        const auto [authorization, end] = request.headers.equal_range("Authorization");
        std::string_view token;
        if (authorization != end && authorization->second.starts_with(kBearer)) {
            token = std::string_view(authorization->second).substr(kBearer.size());
        }
        HttpAnswer answer = m_Service.Answer({request.method, request.path, token, body});
        t_Exchange->delivery = answer.delivery;
        t_Exchange->hold = std::move(answer.hold);
        t_Exchange->mayContinue = answer.delivery == Delivery::Whole && isFramed;
        Fill(response, std::move(answer));
        if (t_Exchange->connection.IsStopping()) {
            t_Exchange->mayContinue = false;
            response.set_header("Connection", "close");
        }
    }

    HttpService& m_Service;
};

Protocol::Protocol(HttpService& service, std::chrono::milliseconds requestTimeout)
    : m_Parser(std::make_unique<Parser>(service)), m_RequestTimeout(requestTimeout) {}

Protocol::~Protocol() = default;

void Protocol::Serve(Connection& connection) {
    for (bool mayContinue = true; mayContinue;) {
        connection.WaitAtMost(kIdleTime);
        if (!connection.AwaitInput()) return;
        connection.WaitAtMost(m_RequestTimeout);
        const Exchange exchange = m_Parser->ReadAndAnswer(connection);

        if (exchange.delivery != Delivery::Whole) connection.DropOutput();
        // A client that has heard nothing at all on a kept connection would quietly send the request again.
        if (exchange.delivery == Delivery::BrokenOff) connection.Write(kBrokenAnswer);
        if (exchange.delivery == Delivery::Never) {
            connection.Write(kStillToCome);
            connection.Flush();
            connection.SetUnderWay(false);
            connection.WaitAtMost(kIdleTime);
            connection.DiscardInput();
        }
        connection.WaitAtMost(m_RequestTimeout);
        mayContinue = connection.Flush() && exchange.mayContinue && !connection.IsStopping();
        connection.SetUnderWay(false);
    }
    // Closing on unread input would reset the connection, and the client might never see the answer.
    connection.EndOutput();
    connection.WaitAtMost(kLingerTime);
    connection.DiscardInput();
}

}  // namespace mg::server
