/*
 * One logger, created at the first failure and then kept, writes under its sink's lock, so threads
 * can share it.
 */
#include "server/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace mg::server {

void LogFailure(std::string_view message) {
    static spdlog::logger logger("backend", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.error(message);
}

}  // namespace mg::server
