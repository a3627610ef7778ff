#include "drive/Queries.h"

#include <nlohmann/json.hpp>

#include "drive/Targets.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace mg::drive {
namespace {

using nlohmann::ordered_json;

std::string OneLine(const ordered_json& value) {
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

int CountCustomers() { return 0; }

}  // namespace

std::string TextsJson() { return OneLine(VisibleTexts()); }

std::string ButtonsJson() {
    auto buttons = ordered_json::array();
    for (const auto& [node, text, point] : PressableButtons()) {
        buttons.push_back({{"node", node}, {"text", text}, {"x", RoundToInt(point.x)}, {"y", RoundToInt(point.y)}});
    }
    return OneLine(buttons);
}

std::string StatsJson() {
    const RenderStats picture = Renderer::Stats();
    return OneLine({{"clock", FormatIsoTime(Time::UtcNow())},
                    {"frames", Time::FrameCount()},
                    {"sceneLoads", Scene::LoadCount()},
                    {"customers", CountCustomers()},
                    {"nodes", Scene::NodeCount()},
                    {"errors", Log::ErrorCount()},
                    {"drawCalls", picture.drawCalls},
                    {"triangles", picture.triangles}});
}

}  // namespace mg::drive
