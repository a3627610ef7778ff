/*
 * Keeps started coroutines in one list and resumes each when its wait is over. A wait records in
 * the current entry which coroutine to resume and from when, and Step reads that. Stopping only
 * marks an entry; Sweep destroys the frames, so it must not run from inside a routine.
 */
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineRunner.h"

namespace mg {

struct RunningRoutine {
    RunningRoutine(Component& owner, Routine started)
        : owner(owner), routine(std::move(started)), waiting(routine.m_Frame) {}

    bool IsOver() const { return stopped || !owner || routine.m_Frame.done(); }
    // The frame check makes Seconds(0) wait for the next frame, although its wake time has already
    // passed.
    bool IsDue() const { return Time::FrameCount() > waitFrame && Time::Elapsed() >= wakeTime; }

    void Resume() {
        // A routine may start another from inside its own steps, so the outer one is put back
        // afterwards.
        RunningRoutine* outer = std::exchange(current, this);
        waiting.resume();
        current = outer;
    }

    static inline RunningRoutine* current = nullptr;

    Handle<Component> owner;
    Routine routine;
    // The innermost coroutine that waits, which may belong to a nested Routine; resuming the outer
    // frame instead would cut that wait short.
    std::coroutine_handle<> waiting;
    std::int64_t waitFrame = 0;
    double wakeTime = 0;
    // Only a mark, because a routine may be stopped from inside itself.
    bool stopped = false;
};

namespace {

// Keeps a wait of a whole number of frames from running one frame over through rounding.
constexpr double kWakeTolerance = 1e-5;

std::vector<std::shared_ptr<RunningRoutine>> routines;

}  // namespace

void Seconds::await_suspend(std::coroutine_handle<> waiting) const {
    RunningRoutine& running = *RunningRoutine::current;
    running.waiting = waiting;
    running.waitFrame = Time::FrameCount();
    running.wakeTime = Time::Elapsed() + duration - kWakeTolerance;
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("A timed step failed: {}", error.what());
    }
    // Final suspend passes control to this caller, so a coroutine that awaited the failed one is
    // not resumed.
    caller = std::noop_coroutine();
    RunningRoutine::current->stopped = true;
}

bool RoutineHandle::IsRunning() const {
    const auto routine = m_Routine.lock();
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto routine = m_Routine.lock()) routine->stopped = true;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    routines.push_back(running);
    running->Resume();
    return RoutineHandle(running);
}

void RoutineRunner::StopAll(const Component& owner) {
    for (const auto& running : routines) {
        if (running->owner == &owner) running->stopped = true;
    }
}

void RoutineRunner::Step() {
    // Routines started meanwhile are appended beyond `count` and wait for a later step. The list
    // may then move its storage, but the shared entry behind `running` stays put.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        if (running.IsDue() && !running.IsOver()) running.Resume();
    }
}

void RoutineRunner::Sweep() {
    std::erase_if(routines, [](const auto& running) { return running->IsOver(); });
}

}  // namespace mg
