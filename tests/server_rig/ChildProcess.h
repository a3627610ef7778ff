#pragma once

// A program started by a test. It never outlives its owner, nor the test's process.

#include <sys/types.h>

#include <csignal>
#include <string>
#include <vector>

namespace mg::server {

class ChildProcess {
public:
    struct Options {
        bool dropRoot = false;  // runs as "nobody" when we are root
        int endSignal = SIGKILL;
    };

    ChildProcess(std::vector<std::string> arguments, Options options);
    explicit ChildProcess(std::vector<std::string> arguments) : ChildProcess(std::move(arguments), Options{}) {}
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // From standard output and standard error; empty once the program has closed both.
    std::string ReadLine();
    std::string ReadAll();
    pid_t Id() const { return m_Id; }
    void Signal(int signal) const;
    // Both return the exit status, or 128 plus the signal that ended the program.
    int Wait();
    int End(int signal);

private:
    pid_t m_Id = 0;
    int m_Output = -1;
    int m_EndSignal;
};

// Makes the folder the property of the user that `dropRoot` runs as.
void HandToUnprivilegedUser(const std::string& folder);

}  // namespace mg::server
