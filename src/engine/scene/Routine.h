#pragma once

// Timed steps: coroutines that a component starts and the scene resumes between frames.
//
//     Routine Door::CloseSoon(float delay) {
//         co_await Seconds(delay);
//         co_await SwingShut();  // another Routine
//     }
//     StartRoutine(CloseSoon(0.5f));
//
// Take parameters by value, and do not write one as a capturing lambda: both would dangle after the first wait.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace mg {

class Component;
struct RunningRoutine;

// Waits at least until the next frame.
struct Seconds {
    explicit Seconds(float duration) : duration(duration) {}
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}

    float duration;
};

inline Seconds NextFrame() { return Seconds(0); }

class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                return done.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    ~Routine() {
        if (m_Frame) m_Frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        m_Frame.promise().caller = caller;
        return m_Frame;
    }
    void await_resume() const {}

private:
    friend struct RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}

    std::coroutine_handle<promise_type> m_Frame;
};

// Refers to a started routine. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : m_Routine(std::move(routine)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> m_Routine;
};

}  // namespace mg
