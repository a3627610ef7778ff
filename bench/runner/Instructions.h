#pragma once

// Instruction counts beside the times, since times are noisy on a shared machine. Where the processor gives no
// counter to this process, the benchmarks print times alone and the run ends with a line that says why.
//
//     for (auto _ : Counted(state)) Work();

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace mg::bench {

// Counts the instructions that the calling thread retires in user space.
class InstructionCounter {
public:
    InstructionCounter();
    ~InstructionCounter();
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

    bool IsAvailable() const { return m_File >= 0; }
    void Resume() const;
    void Pause() const;
    std::uint64_t Read() const;

    // Empty where counting works; otherwise what the system answered.
    static std::string WhyUnavailable();

private:
    int m_File = -1;
};

// A benchmark's loop that also counts, and reports the count as "instructions" an iteration. Pause() and Resume()
// go with the state's PauseTiming() and ResumeTiming(), so that what is left out of the time is left out of the count.
class Counted {
public:
    explicit Counted(benchmark::State& state) : m_State(state) {}

    class Iterator {
    public:
        Iterator(benchmark::State::StateIterator inner, Counted* loop) : m_Inner(inner), m_Loop(loop) {}
        benchmark::State::StateIterator::Value operator*() const { return *m_Inner; }
        Iterator& operator++() {
            ++m_Inner;
            return *this;
        }
        bool operator!=(const Iterator& end) {
            if (m_Inner != end.m_Inner) return true;
            m_Loop->Finish();
            return false;
        }

    private:
        benchmark::State::StateIterator m_Inner;
        Counted* m_Loop;
    };

    Iterator begin();
    Iterator end() { return {m_State.end(), this}; }

    void Pause();
    void Resume();

private:
    void Finish();

    benchmark::State& m_State;
    InstructionCounter m_Counter;
};

}  // namespace mg::bench
