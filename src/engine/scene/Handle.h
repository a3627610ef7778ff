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

    // True for as long as the object lives. Made when first asked for: most nodes and components are never handled.
    std::shared_ptr<const bool> Lifeline() const {
        if (!m_Alive) MakeLifeline();
        return m_Alive;
    }

protected:
    void ExpireHandles() {
        if (m_Alive) *m_Alive = false;
    }
    // Once no handle holds it any more, so that the next handle asks for a new one.
    void DropUnheldLifeline() {
        if (m_Alive.use_count() == 1) m_Alive.reset();
    }

private:
    // Out of line, as handles are made in many places.
    void MakeLifeline() const;

    mutable std::shared_ptr<bool> m_Alive;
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
