/*
 * Turns the state of the running game into single lines of JSON. Most answers are read at the
 * moment of asking, but backend calls are collected by an observer that RecordCalls installs, and
 * wait in a shared list until CallsJson takes them.
 */
#include "drive/Queries.h"

#include <nlohmann/json.hpp>

#include "drive/Targets.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "online/client/BackendClient.h"
#include "shop/customers/CustomerManager.h"

namespace mg::drive {
namespace {

using nlohmann::ordered_json;

// Indent -1 keeps the value on one line, and non-ASCII letters stay as they are. Invalid UTF-8 is
// replaced rather than making dump throw.
std::string OneLine(const ordered_json& value) {
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::vector<std::string> calls;

}  // namespace

std::string TextsJson() { return OneLine(VisibleTexts()); }

std::string ButtonsJson() {
    auto buttons = ordered_json::array();
    for (const auto& [node, text, point] : PressableButtons()) {
        buttons.push_back({{"node", node}, {"text", text}, {"x", RoundToInt(point.x)}, {"y", RoundToInt(point.y)}});
    }
    return OneLine(buttons);
}

void RecordCalls() {
    BackendClient::SetCallObserver([](const BackendClient::CallRecord& call) {
        // Arguments and result go in without quotes or escaping, so they must be JSON text
        // already.
        calls.push_back(fmt::format(R"({{"name":"{}","args":{},"result":{}}})", call.name, call.args, call.result));
    });
}

// The exchange empties the list, so a call is reported once.
std::string CallsJson() { return fmt::format("[{}]", fmt::join(std::exchange(calls, {}), ",")); }

std::string StatsJson() {
    const RenderStats picture = Renderer::Stats();
    return OneLine({{"clock", FormatIsoTime(Time::UtcNow())},
                    {"frames", Time::FrameCount()},
                    {"sceneLoads", Scene::LoadCount()},
                    {"customers", CustomerManager::Instance()->GetCustomerCount()},
                    {"nodes", Scene::NodeCount()},
                    {"errors", Log::ErrorCount()},
                    {"drawCalls", picture.drawCalls},
                    {"triangles", picture.triangles}});
}

}  // namespace mg::drive
