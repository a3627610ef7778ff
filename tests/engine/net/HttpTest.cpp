/*
 * Tests the HTTP client against a real server that runs on its own thread at the loopback address,
 * with a route for each behaviour. Send starts a request, WaitUntilIdle lets the transfers come to
 * rest, and the replies run inside Poll on the test's thread; Settle and Fetch wrap these steps.
 * Requests to /held block on a shared future until /release or the destructor sets it, which lets
 * a test choose the order in which answers arrive.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "engine/base/Time.h"
#include "engine/net/Http.h"
#include "engine/net/HttpTransfer.h"

namespace mg {
namespace {

using httplib::Request;
using httplib::Response;

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        // Puts the content type between method and body, so a type that the client fills in by
        // itself shows as well.
        const auto echo = [](const Request& request, Response& response) {
            response.body = request.method + ' ' + request.get_header_value("Content-Type") + ' ' + request.body;
        };
        m_Server.Get("/echo", echo).Put("/echo", echo).Post("/echo", echo);
        // Tells the port of the client's end. The same port in two answers means that both went
        // over one connection.
        m_Server.Get("/port", [](const Request& in, Response& out) { out.body = std::to_string(in.remote_port); });
        m_Server.Get("/held", [this](const Request&, Response&) { m_Released.wait(); });
        m_Server.Get("/release", [this](const Request&, Response&) { Release(); });
        // An interim status alone: the connection then waits for the next request, and the client for its answer.
        m_Server.Get("/processing", [](const Request&, Response& response) { response.status = 102; });
        m_Server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/echo"); });
        m_Server.Get("/local", [](const Request&, Response& out) { out.set_redirect("file:///etc/hostname"); });
        // Says an answer far longer than any allowed, sends a little of it and breaks off.
        m_Server.Get("/endless", [](const Request&, Response& response) {
            response.set_content_provider(std::size_t{1} << 40, "application/octet-stream",
                                          [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write("bytes", 5);
                                              return false;
                                          });
        });
        // An answer in pieces, which says no length.
        m_Server.Get("/pieces", [](const Request&, Response& response) {
            response.set_chunked_content_provider("application/octet-stream",
                                                  [](std::size_t offset, httplib::DataSink& sink) {
                                                      if (offset >= kPiecesLength) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      const std::string piece = Piece(offset);
                                                      sink.write(piece.data(), piece.size());
                                                      return true;
                                                  });
        });
        m_Server.set_tcp_nodelay(true);
        // Binding before the thread starts gives the address its free port at once, and listening
        // follows on the thread.
        m_Url = "http://127.0.0.1:" + std::to_string(m_Server.bind_to_any_port("127.0.0.1"));
        m_Thread = std::jthread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }

    ~HttpTest() override {
        // Has to come first: a handler still blocked in /held would keep the server thread from
        // ending, and the join of m_Thread would then wait forever.
        Release();
        Http::Shutdown();
        m_Server.stop();
    }

    void Release() {
        // Both the /release route and the destructor get here, and a promise throws when it is set
        // a second time.
        std::call_once(m_Once, [this] { m_Release.set_value(); });
    }

    static void Settle() {
        Http::WaitUntilIdle();
        Http::Poll();
    }

    static HttpResponse Fetch(HttpRequest request) {
        std::vector<HttpResponse> answers;
        Http::Send(std::move(request), [&](const HttpResponse& response) { answers.push_back(response); });
        Http::WaitUntilIdle();
        EXPECT_TRUE(answers.empty());
        Http::Poll();
        // The second Poll shows that an answer is not handed out twice. With no answer at all,
        // at(0) below throws.
        Http::Poll();
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    static constexpr std::size_t kPiecesLength = 1'000'000;
    // Bytes that differ from place to place, so that a piece out of place shows.
    static std::string Piece(std::size_t offset) {
        // A million bytes make 142 pieces of 7,000 and a last one of 6,000.
        std::string piece(std::min<std::size_t>(7'000, kPiecesLength - offset), '\0');
        // The pattern repeats after 251 bytes, and 7,000 is no multiple of that (27 * 251 + 223),
        // so neighbouring pieces start at different points of it and a swap shows.
        for (std::size_t i = 0; i < piece.size(); ++i) piece[i] = static_cast<char>((offset + i) * 31 % 251);
        return piece;
    }

    std::string m_Url;

private:
    // The order of these members matters, as they go in reverse. The thread is joined while the
    // server still exists, and the server goes before the future that its handlers wait on.
    // m_Released also needs m_Release to be made before it.
    std::once_flag m_Once;
    std::promise<void> m_Release;
    std::shared_future<void> m_Released = m_Release.get_future();
    httplib::Server m_Server;
    std::jthread m_Thread;
};

TEST_F(HttpTest, CarriesBytesAndStatusOverOneConnection) {
    const std::string port = Fetch({.url = m_Url + "/port"}).body;
    std::string bytes(100'000, '\0');
    // All zero bytes but the last, so a body cut at its first zero would lose the mark.
    bytes.back() = '!';
    EXPECT_TRUE(Fetch({HttpMethod::Put, m_Url + "/echo", {}, bytes}).body == "PUT application/octet-stream " + bytes);
    // The header's name in lower case still has to replace the default type, not add a second one.
    EXPECT_EQ(Fetch({HttpMethod::Post, m_Url + "/echo", {{"content-type", "a/b"}}, ""}).body, "POST a/b ");
    EXPECT_EQ(Fetch({.url = m_Url + "/port"}).body, port);
    EXPECT_EQ(Fetch({.url = m_Url + "/nothing"}).status, 404);
}

// Much longer than one read, so that an answer comes in many parts, into room taken from the length that it says.
TEST_F(HttpTest, ALongAnswerComesWholeAndTheReplyMayTakeIt) {
    std::string expected;
    for (std::size_t offset = 0; offset < kPiecesLength; offset += Piece(offset).size()) expected += Piece(offset);
    const auto fetchTaken = [](HttpRequest request) {
        std::string taken;
        // The reply takes the response by plain reference, so it can move the long body out
        // without a copy.
        Http::Send(std::move(request), [&](HttpResponse& response) { taken = std::move(response.body); });
        Settle();
        return taken;
    };
    EXPECT_TRUE(fetchTaken({.url = m_Url + "/pieces"}) == expected);
    EXPECT_TRUE(fetchTaken({HttpMethod::Put, m_Url + "/echo", {}, expected}) ==
                "PUT application/octet-stream " + expected);
    // The length said is only believed up to the longest answer allowed.
    const HttpResponse endless = Fetch({.url = m_Url + "/endless"});
    EXPECT_EQ(endless.status, 0);
    EXPECT_EQ(endless.body, "");
    EXPECT_NE(endless.error, "");
    // One byte too few. These pieces come with no length said beforehand, so the limit has to be
    // checked against what has arrived.
    EXPECT_EQ(Fetch({.url = m_Url + "/pieces", .maxResponseBytes = kPiecesLength - 1}).error, "The answer is too long");
}

TEST_F(HttpTest, EveryFailureIsOneAnswerWithAReason) {
    // In turn: no address, a scheme that is not HTTP, a redirect to such a scheme, a port that
    // refuses, and an answer over its limit, since the echo of an empty GET is five bytes long.
    const std::vector<HttpRequest> failing{{.url = ""},
                                           {.url = "file:///etc/hostname"},
                                           {.url = m_Url + "/local"},
                                           {.url = "http://127.0.0.1:1/"},
                                           {.url = m_Url + "/echo", .maxResponseBytes = 2}};
    for (const HttpRequest& request : failing) {
        const HttpResponse response = Fetch(request);
        // Status 0 marks a request that got no usable HTTP answer. A 404 is not such a failure and
        // keeps its own status.
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
        EXPECT_NE(response.error, "") << request.url;
    }
}

// A reason names what failed and why, never how long it took, so the same failure is told in the same words.
TEST_F(HttpTest, AReasonCarriesNoRealTime) {
    const std::string refused = Fetch({.url = "http://127.0.0.1:1/"}).error;
    EXPECT_THAT(refused, testing::HasSubstr("127.0.0.1 port 1"));
    EXPECT_THAT(refused, testing::HasSubstr("Connection refused"));
    EXPECT_THAT(refused, testing::Not(testing::ContainsRegex("[0-9] ?(ms|milliseconds)")));

    const std::pair<std::string, std::string> reasons[] = {
        {"Failed to connect to 127.0.0.1 port 1 after 4 ms: Couldn't connect to server",
         "Failed to connect to 127.0.0.1 port 1: Couldn't connect to server"},
        {"Connection timed out after 60001 milliseconds", "Connection timed out"},
        {"Operation timed out after 60000 milliseconds with 0 bytes received",
         "Operation timed out with 0 bytes received"},
        {"Resolving timed out after 12 milliseconds", "Resolving timed out"},
        {"SSL certificate problem: self-signed certificate", "SSL certificate problem: self-signed certificate"},
        {"Could not resolve host: after", "Could not resolve host: after"},
    };
    for (const auto& [told, meant] : reasons) EXPECT_EQ(WithoutRealTime(told), meant) << told;
}

TEST_F(HttpTest, PatienceIsSpentOnTheFrameClockOnly) {
    std::vector<HttpResponse> answers;
    const auto keep = [&](const HttpResponse& response) { answers.push_back(response); };
    for (const char* path : {"/processing", "/held"}) {
        Http::Send({.url = m_Url + path, .timeoutSeconds = 1}, keep);
        // A server that says its answer is still to come holds up no frame.
        if (path == std::string_view("/processing")) Settle();
        // Polling alone uses up no patience, however much real time it takes. The frame clock then
        // goes to 0.6, still under the limit of 1, and to 1.2, which is past it.
        for (int poll = 0; poll < 20; ++poll) Http::Poll();
        Time::BeginFrame(0.6f);
        Http::Poll();
        EXPECT_TRUE(answers.empty()) << path;
        Time::BeginFrame(0.6f);
        Http::Poll();
        ASSERT_EQ(answers.size(), 1u) << path;
        EXPECT_EQ(answers[0].status, 0) << path;
        EXPECT_NE(answers[0].error, "") << path;
        // Giving up also drops the transfer, although the server may still be holding the request.
        EXPECT_TRUE(Http::IsIdle()) << path;
        answers.clear();
    }
}

TEST_F(HttpTest, ATokenNeverFollowsARedirect) {
    EXPECT_EQ(Fetch({.url = m_Url + "/moved"}).status, 200);
    // The same address without a header was followed to /echo. With the token the redirect itself
    // becomes the answer, and the second address gets no request that could carry it.
    EXPECT_EQ(Fetch({.url = m_Url + "/moved", .headers = {{"X-Token", "t"}}}).status, 302);
}

TEST_F(HttpTest, AnswersComeInTheOrderAskedAndOnlyToTheLiving) {
    std::string heard;
    auto owner = std::make_unique<SceneObject>();
    // This request is held until the third one reaches the server, so the later two can finish
    // before it. Its reply must still run first, and there it destroys the owner of the second,
    // whose answer is then dropped even though it was fetched.
    Http::Get(m_Url + "/held", [&](const HttpResponse&) {
        heard += "first ";
        owner.reset();
        // Sent from inside a reply, and failing for want of an address. Even so its answer waits
        // for a later Poll, which is why the first Settle does not hear it.
        Http::Get("", [&](const HttpResponse&) { heard += "follow-up"; });
    });
    Http::Get(m_Url + "/echo", {owner.get(), [&](const HttpResponse&) { heard += "orphan "; }});
    Http::Get(m_Url + "/release", [&](const HttpResponse&) { heard += "third "; });

    Settle();
    EXPECT_EQ(heard, "first third ");
    Settle();
    EXPECT_EQ(heard, "first third follow-up");
    EXPECT_TRUE(Http::IsIdle());
}

}  // namespace
}  // namespace mg
