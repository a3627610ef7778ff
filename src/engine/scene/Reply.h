#pragma once

// What to do with an answer that comes later. Tied to an owner, it is dropped once that owner is destroyed:
//
//     Http::Get(url, {this, [this](const HttpResponse& response) { ... }});
//
// A bare function is for code that captures nothing which could go away; `{}` ignores the answer.

#include <concepts>
#include <functional>
#include <memory>

#include "engine/scene/Handle.h"

namespace mg {

template <class... Args>
class Reply {
public:
    Reply() = default;
    Reply(const SceneObject* owner, std::function<void(Args...)> function)
        : m_Owner(owner->Lifeline()), m_Function(std::move(function)) {}
    template <std::invocable<Args...> Function>
    requires(!std::same_as<Function, Reply>) Reply(Function function) : m_Function(std::move(function)) {}

    void operator()(Args... args) const {
        if (m_Function && (!m_Owner || *m_Owner)) m_Function(args...);
    }

private:
    std::shared_ptr<const bool> m_Owner;
    std::function<void(Args...)> m_Function;
};

}  // namespace mg
