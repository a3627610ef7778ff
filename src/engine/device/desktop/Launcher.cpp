/*
 * Spawns helper programs without waiting for them and remembers their process ids, which Reap has
 * to be called for now and then, or ended children stay behind as zombies.
 */
#include "engine/device/desktop/Launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/base/Log.h"

namespace mg {

void Launcher::Launch(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // These pointers lead into the strings of command, which must stay unchanged until the spawn.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A browser lives longer than the game and must not hold on to its sockets.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error != 0) return Log::Warning("Cannot start {}: {}", command[0], std::strerror(error));
    m_Running.push_back(child);
}

void Launcher::Reap() {
    // waitpid gives 0 only while the child still runs. Its id means it has ended, and -1 that
    // there is nothing to wait for, so both leave the list.
    std::erase_if(m_Running, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace mg
