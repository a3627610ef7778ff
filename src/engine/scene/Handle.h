#pragma once

// References to nodes and components that read as empty once their target is destroyed.

#include <concepts>
#include <memory>

namespace mg {

// What a Handle can point at.
class SceneObject {
public:
    SceneObject() = default;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    virtual ~SceneObject() { ExpireHandles(); }

    // True for as long as the object lives.
    std::shared_ptr<const bool> Lifeline() const { return m_Alive; }

protected:
    void ExpireHandles() { *m_Alive = false; }

private:
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_Target(target), m_Alive(target ? target->Lifeline() : nullptr) {}
    Handle(T& target) : Handle(&target) {}

    T* Get() const { return m_Alive && *m_Alive ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* m_Target = nullptr;
    std::shared_ptr<const bool> m_Alive;
};

}  // namespace mg
