#pragma once

// Starts the desktop's helper programs. No shell is involved, so an argument is never read as a command.

#include <sys/types.h>

#include <string>
#include <vector>

namespace mg {

class Launcher {
public:
    // The program, found on the PATH, and its arguments. Does not wait for it.
    void Launch(std::vector<std::string> command);
    // Lets go of the programs that have ended.
    void Reap();

private:
    std::vector<pid_t> m_Running;
};

}  // namespace mg
