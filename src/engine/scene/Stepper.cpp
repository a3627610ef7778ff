#include "engine/scene/Stepper.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoutineRunner.h"

namespace mg {
namespace {

struct Entry {
    Handle<Component> component;
    std::pair<UpdateOrder, std::uint64_t> rank;
};

std::vector<Entry> newcomers;
std::vector<Entry> stepped;
// Those of `stepped` that may still take fixed steps, in the same order: few components have them.
std::vector<Entry> fixedStepped;
float fixedTimeOwed = 0;

// One failing component must not take the frame, or the game, with it.
template <class Step>
void Guarded(Component& component, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error("{} failed: {}", component.GetNode().Name(), error.what());
    }
}

}  // namespace

void Stepper::Enlist(Component& component) {
    const bool hasSteps = !component.m_Started || component.m_Updates || component.m_FixedUpdates;
    if (component.m_Listed || !hasSteps) return;
    component.m_Listed = true;
    newcomers.push_back({component, {component.Order(), component.m_Serial}});
}

void Stepper::Step() {
    StartNewcomers();
    RunFixedSteps();
    RunFrameSteps(false);
    RoutineRunner::Step();
    // What this frame has shown gets its first animation step before it is drawn.
    StartNewcomers();
    RunFrameSteps(true);
    DropIdle();
}

void Stepper::StartNewcomers() {
    while (!newcomers.empty()) {
        std::vector<Entry> batch = std::exchange(newcomers, {});
        std::ranges::sort(batch, {}, &Entry::rank);
        const auto settled = std::ssize(stepped);
        const auto settledFixed = std::ssize(fixedStepped);
        for (Entry& entry : batch) {
            Component* component = entry.component;
            if (!component) continue;
            if (!component->m_Live) {
                component->m_Listed = false;
                continue;
            }
            if (!std::exchange(component->m_Started, true)) Guarded(*component, [&] { component->Start(); });
            if (component->m_FixedUpdates) fixedStepped.push_back(entry);
            stepped.push_back(std::move(entry));
        }
        std::ranges::inplace_merge(stepped, stepped.begin() + settled, {}, &Entry::rank);
        std::ranges::inplace_merge(fixedStepped, fixedStepped.begin() + settledFixed, {}, &Entry::rank);
    }
}

void Stepper::RunFixedSteps() {
    for (fixedTimeOwed += Time::Delta(); fixedTimeOwed >= Time::kFixedDelta; fixedTimeOwed -= Time::kFixedDelta) {
        for (const Entry& entry : fixedStepped) {
            Component* component = entry.component;
            if (!component || !component->m_Live || !component->m_FixedUpdates) continue;
            Guarded(*component, [&] { component->FixedUpdate(); });
        }
    }
}

void Stepper::RunFrameSteps(bool afterRoutines) {
    // The list is in order, so the steps after the routines are its tail.
    const auto firstAfter = std::ranges::partition_point(
        stepped, [](const Entry& entry) { return entry.rank.first <= UpdateOrder::Default; });
    const auto steps = afterRoutines ? std::ranges::subrange(firstAfter, stepped.end())
                                     : std::ranges::subrange(stepped.begin(), firstAfter);
    for (const Entry& entry : steps) {
        Component* component = entry.component;
        if (!component || !component->m_Live || !component->m_Updates) continue;
        Guarded(*component, [&] { component->Update(); });
    }
}

void Stepper::DropIdle() {
    // The fixed steps' list first, so that its handles are gone when a dropped component's lifeline may go.
    std::erase_if(fixedStepped, [](const Entry& entry) {
        const Component* component = entry.component;
        return !component || !component->m_Live || !component->m_FixedUpdates;
    });
    const auto isIdle = [](const Entry& entry) {
        Component* component = entry.component;
        if (!component) return true;
        component->m_Listed = component->m_Live && (component->m_Updates || component->m_FixedUpdates);
        return !component->m_Listed;
    };
    // Most frames let none go, and find_if walks fastest.
    const auto idle = std::find_if(stepped.begin(), stepped.end(), isIdle);
    if (idle == stepped.end()) return;
    auto kept = idle;
    LetGo(idle->component);
    for (auto entry = std::next(idle); entry != stepped.end(); ++entry) {
        if (isIdle(*entry)) {
            LetGo(entry->component);
        } else {
            *kept++ = std::move(*entry);
        }
    }
    stepped.erase(kept, stepped.end());
}

void Stepper::LetGo(Handle<Component>& held) {
    Component* component = held;
    held = nullptr;
    if (component) component->DropUnheldLifeline();
}

}  // namespace mg
