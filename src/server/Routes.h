#pragma once

// What the server answers at which path: calls, the cloud save's bytes, card pictures and the probe.

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>

#include "server/Backend.h"
#include "server/Fault.h"
#include "server/calls/Files.h"
#include "server/http/Message.h"

namespace mg::server {

class CallTable;

class Routes : public HttpService {
public:
    Routes(Backend& backend, std::filesystem::path artFolder);
    ~Routes() override;

    std::size_t MaxBodySize(std::string_view method) const override;
    HttpAnswer Answer(const HttpRequest& request) override;
    void SetRequestHook(RequestHook hook);

private:
    struct Route;
    static Route Find(const HttpRequest& request);
    Fault FaultFor(std::string_view call);

    HttpAnswer AnswerProbe(const HttpRequest& request);
    HttpAnswer AnswerArt(const HttpRequest& request);
    HttpAnswer AnswerDownload(const HttpRequest& request);
    HttpAnswer AnswerUpload(const HttpRequest& request);
    HttpAnswer AnswerCall(const HttpRequest& request);

    Backend& m_Backend;
    std::filesystem::path m_ArtFolder;
    std::unique_ptr<const CallTable> m_Calls;
    DownloadLimits m_Downloads;
    std::mutex m_HookMutex;
    RequestHook m_Hook;
    // Only tests set a hook; without one, a call takes no lock to find that out.
    std::atomic<bool> m_HasHook = false;
};

}  // namespace mg::server
