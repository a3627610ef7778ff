#include "EachAlone.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Instructions.h"

namespace mg::bench {
namespace {

// The context (processor, caches, load) is printed once, before the first benchmark, as in a single run.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter(OutputOptions options, bool isFirst) : ConsoleReporter(options), m_IsFirst(isFirst) {}
    bool ReportContext(const Context& context) override {
        return !m_IsFirst || ConsoleReporter::ReportContext(context);
    }

private:
    bool m_IsFirst;
};

benchmark::ConsoleReporter::OutputOptions OptionsOf(const std::vector<std::string>& arguments) {
    int options = benchmark::ConsoleReporter::OO_Defaults;
    for (const std::string& argument : arguments) {
        if (argument == "--benchmark_counters_tabular" || argument == "--benchmark_counters_tabular=true") {
            options |= benchmark::ConsoleReporter::OO_Tabular;
        }
        if (argument == "--benchmark_color=false") options &= ~benchmark::ConsoleReporter::OO_Color;
    }
    if (isatty(STDOUT_FILENO) == 0) options &= ~benchmark::ConsoleReporter::OO_Color;
    return static_cast<benchmark::ConsoleReporter::OutputOptions>(options);
}

// Hands the benchmark library the program's own options and the extra ones, as if they came from the command line.
// The library keeps the program's name for its report, so the words live as long as the process.
void Initialize(const std::vector<std::string>& arguments, const std::vector<std::string>& extra) {
    static std::vector<std::string> words;
    words = arguments;
    words.insert(words.end(), extra.begin(), extra.end());
    std::vector<char*> pointers;
    for (std::string& argument : words) pointers.push_back(argument.data());
    int count = static_cast<int>(pointers.size());
    pointers.push_back(nullptr);
    benchmark::Initialize(&count, pointers.data());
}

int WaitFor(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) < 0) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Asks a child for the names, as `--benchmark_list_tests` prints them, since a filter given may leave out some.
std::vector<std::string> ListNames(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDOUT_FILENO);
        Initialize(arguments, {"--benchmark_list_tests=true"});
        benchmark::RunSpecifiedBenchmarks();
        std::fflush(stdout);
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string listed;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) listed.append(buffer, got);
    close(pipeEnds[0]);
    WaitFor(child);

    std::vector<std::string> names;
    std::istringstream lines(listed);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) names.push_back(line);
    }
    return names;
}

std::string ExactFilter(const std::string& name) {
    std::string filter = "^";
    for (const char c : name) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) filter += '\\';
        filter += c;
    }
    return filter + "$";
}

}  // namespace

int RunEachAlone(int argc, char** argv, const std::function<void()>& beforeExit) {
    const std::vector<std::string> arguments(argv, argv + argc);
    // These print and end, with nothing to run apart.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument.starts_with("--benchmark_list_tests")) {
            Initialize(arguments, {});
            benchmark::RunSpecifiedBenchmarks();
            return 0;
        }
    }
    const std::vector<std::string> names = ListNames(arguments);
    int status = 0;
    for (std::size_t i = 0; i < names.size() && status == 0; ++i) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            Initialize(arguments, {"--benchmark_filter=" + ExactFilter(names[i])});
            Reporter reporter(OptionsOf(arguments), i == 0);
            benchmark::RunSpecifiedBenchmarks(&reporter);
            if (beforeExit) beforeExit();
            std::fflush(stdout);
            std::exit(0);
        }
        status = WaitFor(child);
    }
    if (const std::string why = InstructionCounter::WhyUnavailable(); !why.empty() && !names.empty()) {
        fmt::print("No instruction counts: this machine gives no counter ({}).\n", why);
    }
    return status;
}

}  // namespace mg::bench
