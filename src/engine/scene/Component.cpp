/*
 * Brings components up and down as their own switch and their node's activity change. Refresh
 * compares the wanted state with the last one and calls the hooks only on a difference.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Stepper.h"

namespace mg {
namespace {

// Both parameters are taken by value, so they live in the coroutine's frame during the wait.
Routine WaitThen(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (enabled != m_Enabled) Node::NoteChange();
    m_Enabled = enabled;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineRunner::Start(*this, std::move(routine)); }

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(WaitThen(seconds, std::move(action)));
}

void Component::StopAllRoutines() { RoutineRunner::StopAll(*this); }

void Component::Refresh() {
    if (m_Held) return;
    if (!m_Awake && m_Node->IsActiveInHierarchy()) {
        m_Awake = true;
        Awake();
    }
    // Worked out after Awake, which may itself have changed either condition.
    const bool live = m_Enabled && m_Node->IsActiveInHierarchy();
    if (live == m_Live) return;
    m_Live = live;
    if (!live) return OnDisable();
    Stepper::Enlist(*this);
    OnEnable();
}

}  // namespace mg
