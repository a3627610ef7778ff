#pragma once

// One request on its way through libcurl.

#include <curl/curl.h>

#include <array>
#include <memory>
#include <string>

#include "engine/net/Http.h"

namespace mg {

// The library's account of a failure without the real time that the attempt took. That time differs from run to run
// and from one failure to the next, so a reason that carries it is never told the same way twice.
std::string WithoutRealTime(const std::string& reason);

class HttpTransfer {
public:
    HttpTransfer(CURLM* pool, HttpRequest request, Http::OnResponse reply);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool Owns(const CURL* handle) const { return m_Handle.get() == handle; }
    bool IsFinished() const { return m_IsFinished; }
    // The server has the request and has said that its answer is still to come.
    bool IsHeld() const { return m_IsHeld; }
    void Finish(CURLcode result);
    // Ends the transfer unanswered once its patience is spent on the frame clock.
    void TimeOutAt(double elapsed);
    // Once only: the reply may take what the answer holds.
    void Deliver() { m_Reply(m_Response); }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer);
    static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* transfer);

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_Handle.get(), option, value);
    }
    void SetRoute();
    void SetContent();
    void AddHeader(const std::string& line);

    CURLM* m_Pool;
    HttpRequest m_Request;
    Http::OnResponse m_Reply;
    HttpResponse m_Response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_Headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Handle{curl_easy_init(), curl_easy_cleanup};
    // On the frame clock.
    double m_Deadline;
    bool m_IsFinished = false;
    bool m_IsHeld = false;
    // The library's own account of a failure, which names the address and the reason.
    std::array<char, CURL_ERROR_SIZE> m_ErrorText{};
};

}  // namespace mg
