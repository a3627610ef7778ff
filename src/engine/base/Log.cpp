/*
 * Filters lines by an atomic threshold and passes the rest to one spdlog logger, created at the
 * first line that gets through.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>

namespace mg::Log {
namespace {

std::atomic<int> errorCount = 0;
std::atomic<Level> threshold = Level::Message;

spdlog::logger& Logger() {
    // Never destroyed: objects that die at exit may still log.
    static auto& logger = *[] {
        auto* made = new spdlog::logger("marrowgate", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made->set_pattern("%T.%e %l: %v");
        return made;
    }();
    return logger;
}

}  // namespace

void Write(Level level, std::string_view line) {
    // Counted before the threshold is tested, so a dropped error would still count.
    if (level == Level::Error) ++errorCount;
    if (level < threshold) return;
    // Indexed by Level, so the order must match that enumeration.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Logger().log(kLevels[static_cast<int>(level)], line);
}

void SetThreshold(Level level) { threshold = level; }

int ErrorCount() { return errorCount; }

}  // namespace mg::Log
