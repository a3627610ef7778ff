/*
 * Runs HTTP requests side by side on the calling thread through a libcurl multi handle. Send
 * creates the client when there is none and starts a transfer; nothing moves on until Poll or
 * WaitUntilIdle pumps it. Poll is also where time-outs are applied and replies called, so a reply
 * never runs inside Send.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <exception>
#include <list>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/net/HttpTransfer.h"

namespace mg {

namespace {

constexpr int kLongestWaitMs = 100;

// The connections, which are kept alive between requests, and the requests in the order they were asked for.
struct Client {
    // Declared before the transfers and so destroyed after them, since each takes its handle out
    // of this pool when it ends.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> pool{nullptr, curl_multi_cleanup};
    // A list, because libcurl holds the address of each transfer for its callbacks and a node
    // never moves.
    std::list<HttpTransfer> transfers;

    Client() {
        // The static runs the library's global setup once, however often a client is made again
        // after Shutdown.
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        pool.reset(curl_multi_init());
    }

    void Pump() {
        int count = 0;
        curl_multi_perform(pool.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(pool.get(), &count)) {
            for (HttpTransfer& transfer : transfers) {
                if (transfer.Owns(message->easy_handle)) transfer.Finish(message->data.result);
            }
        }
    }
};

// Shared, so that it outlives a Shutdown called from an answer.
std::shared_ptr<Client> g_Client;

}  // namespace

void Http::Send(HttpRequest request, OnResponse reply) {
    if (!g_Client) g_Client = std::make_shared<Client>();
    g_Client->transfers.emplace_back(g_Client->pool.get(), std::move(request), std::move(reply));
}

void Http::Get(std::string url, OnResponse reply) { Send({.url = std::move(url)}, std::move(reply)); }

void Http::Put(std::string url, std::string bytes, OnResponse reply) {
    Send({.method = HttpMethod::Put, .url = std::move(url), .body = std::move(bytes)}, std::move(reply));
}

void Http::Post(std::string url, std::string json, OnResponse reply) {
    Send({HttpMethod::Post, std::move(url), {{"Content-Type", "application/json"}}, std::move(json)}, std::move(reply));
}

void Http::Poll() {
    if (IsIdle()) return;
    // Holds the client until the end of this call, even if a reply shuts it down. The finished
    // transfers, declared later, are gone before it and still find their pool.
    const auto client = g_Client;
    client->Pump();
    // Comes after the pump, so an answer that is complete by now wins over a deadline passed in
    // the same frame.
    for (HttpTransfer& transfer : client->transfers) transfer.TimeOutAt(Time::Elapsed());

    // Set apart first, because an answer may send the next request.
    std::list<HttpTransfer> finished;
    for (auto next = client->transfers.begin(); next != client->transfers.end();) {
        // The iterator steps on before the splice, which takes this node into the other list;
        // stepping from there would walk the wrong one.
        const auto transfer = next++;
        if (transfer->IsFinished()) finished.splice(finished.end(), client->transfers, transfer);
    }
    for (HttpTransfer& transfer : finished) {
        // Caught one by one, so that a reply that throws does not keep the others from theirs.
        try {
            transfer.Deliver();
        } catch (const std::exception& error) {
            Log::Error("Handling an HTTP answer failed: {}", error.what());
        }
    }
}

void Http::WaitUntilIdle() {
    if (IsIdle()) return;
    const auto isSettled = [](const HttpTransfer& transfer) { return transfer.IsFinished() || transfer.IsHeld(); };
    for (g_Client->Pump(); !std::ranges::all_of(g_Client->transfers, isSettled); g_Client->Pump()) {
        // Returns early when a socket has something to do, so the limit only bounds a quiet wait.
        curl_multi_poll(g_Client->pool.get(), nullptr, 0, kLongestWaitMs, nullptr);
    }
}

bool Http::IsIdle() { return !g_Client || g_Client->transfers.empty(); }

void Http::Shutdown() { g_Client.reset(); }

}  // namespace mg
