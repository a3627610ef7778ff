/*
 * Counts a benchmark's instructions with a Linux performance counter and drives that counter in
 * step with the loop. begin() starts it, Pause() and Resume() bracket the untimed stretches, and
 * the loop's last comparison reaches Finish(), which stops it and publishes the figure. A counter
 * that could not be opened leaves a negative file, and the loop then runs without one.
 */
#include "Instructions.h"

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <cerrno>
#include <cstring>

namespace mg::bench {
namespace {

int OpenCounter() {
    perf_event_attr attributes{};
    attributes.size = sizeof attributes;
    attributes.type = PERF_TYPE_HARDWARE;
    attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
    // Nothing is counted until Resume() enables it.
    attributes.disabled = 1;
    attributes.exclude_kernel = 1;
    attributes.exclude_hv = 1;
    return static_cast<int>(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
}

}  // namespace

InstructionCounter::InstructionCounter() : m_File(OpenCounter()) {}

InstructionCounter::~InstructionCounter() {
    if (m_File >= 0) close(m_File);
}

// Under callgrind started with --collect-atstart=no, its count covers the same stretches; elsewhere these do nothing.
void InstructionCounter::Resume() const {
    if (m_File >= 0) ioctl(m_File, PERF_EVENT_IOC_ENABLE, 0);
    CALLGRIND_START_INSTRUMENTATION;
    // This flips a state, so Resume() and Pause() must alternate: a second Resume() would turn
    // collection off.
    CALLGRIND_TOGGLE_COLLECT;
}

void InstructionCounter::Pause() const {
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
    if (m_File >= 0) ioctl(m_File, PERF_EVENT_IOC_DISABLE, 0);
}

std::uint64_t InstructionCounter::Read() const {
    std::uint64_t count = 0;
    if (m_File < 0 || read(m_File, &count, sizeof count) != sizeof count) return 0;
    return count;
}

std::string InstructionCounter::WhyUnavailable() {
    const int file = OpenCounter();
    if (file >= 0) {
        close(file);
        return {};
    }
    // A virtual machine often passes no counters through, which the system reports as ENOENT or EOPNOTSUPP.
    return std::strerror(errno);
}

Counted::Iterator Counted::begin() {
    m_Counter.Resume();
    return {m_State.begin(), this};
}

void Counted::Pause() {
    // The counter stops before the timer, and in Resume() starts after it, which keeps the timer's
    // own work out of the count.
    m_Counter.Pause();
    m_State.PauseTiming();
}

void Counted::Resume() {
    m_State.ResumeTiming();
    m_Counter.Resume();
}

void Counted::Finish() {
    m_Counter.Pause();
    if (!m_Counter.IsAvailable()) return;
    // The total is divided by the iterations: 5,000,000 over 1,000 gives 5,000.
    m_State.counters["instructions"] =
        benchmark::Counter(static_cast<double>(m_Counter.Read()), benchmark::Counter::kAvgIterations);
}

}  // namespace mg::bench
