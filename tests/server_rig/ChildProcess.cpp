/*
 * Runs a program with its standard output and error joined in one pipe, which the owner reads
 * while it signals the program or waits for it. A nonzero m_Id means a child not yet waited for:
 * Wait clears it, and the destructor ends a child that still has one.
 */
#include "server_rig/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace mg::server {
namespace {

constexpr uid_t kNobody = 65534;
constexpr int kCouldNotStart = 127;

void Check(bool succeeded, const char* call) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), call);
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, Options options) : m_EndSignal(options.endSignal) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    // The copies made by dup2 lack the close-on-exec flag, so they alone survive execv.
    Check(pipe2(ends, O_CLOEXEC) == 0, "pipe2");
    m_Id = fork();
    Check(m_Id >= 0, "fork");
    if (m_Id == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        // The group goes first, as setgid would fail once root is given up.
        if (options.dropRoot && geteuid() == 0 && (chdir("/") || setgid(kNobody) || setuid(kNobody))) {
            _exit(kCouldNotStart);
        }
        // Comes after setuid, because a change of user clears this setting.
        prctl(PR_SET_PDEATHSIG, options.endSignal);
        execv(argv[0], argv.data());
        _exit(kCouldNotStart);
    }
    // While the parent held this end, reading would never come to an end of output.
    close(ends[1]);
    m_Output = ends[0];
}

ChildProcess::~ChildProcess() {
    if (m_Id != 0) End(m_EndSignal);
    close(m_Output);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (char letter; !line.ends_with('\n') && read(m_Output, &letter, 1) == 1;) line += letter;
    return line;
}

std::string ChildProcess::ReadAll() {
    std::string all;
    for (std::string line; !(line = ReadLine()).empty();) all += line;
    return all;
}

int ChildProcess::Wait() {
    int status = 0;
    // Clearing the id first makes a second Wait throw.
    Check(m_Id != 0 && waitpid(std::exchange(m_Id, 0), &status, 0) > 0, "waitpid");
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void ChildProcess::Signal(int signal) const { Check(m_Id != 0 && kill(m_Id, signal) == 0, "kill"); }

int ChildProcess::End(int signal) {
    Signal(signal);
    return Wait();
}

void HandToUnprivilegedUser(const std::string& folder) {
    if (geteuid() == 0) Check(chown(folder.c_str(), kNobody, kNobody) == 0, "chown");
}

}  // namespace mg::server
