#pragma once

// A behaviour that lives on a node. The scene calls its steps; a derived class overrides those it needs.

#include <functional>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace mg {

class Node;

// Components take their frame step in this order, and within one value in the order they were made.
// Timed steps run between Default and Animation. Final is for what depends on where everything has ended up in the
// frame, after the Late steps that place things.
enum class UpdateOrder { Events, Touch, Default, Animation, Late, Final };

class Component : public SceneObject {
public:
    Node& GetNode() const { return *m_Node; }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_Live; }

    // Runs the routine up to its first wait. It goes on while the node is hidden, and dies with this component.
    RoutineHandle StartRoutine(Routine routine);
    // The shortest routine: wait, then act.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopAllRoutines();

protected:
    // Makes the nodes that this component works with. Runs as it is added, also on an inactive node. Nothing made in
    // it comes up until it returns, so the fields of the components it adds can still be set.
    virtual void Build() {}
    // Comes up: once, when the node is first active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // The first frame: once, before the first Update.
    virtual void Start() {}
    // For components that have come up and whose node is active.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // A new scene has come up; also heard by its own components.
    virtual void OnSceneLoaded() {}
    // For components that have come up.
    virtual void OnDestroy() {}

    virtual UpdateOrder Order() const { return UpdateOrder::Default; }
    // Whether its coming may change what a press finds, and so counts in Node::Changes().
    virtual bool MayChangeHits() const { return true; }

private:
    friend class Node;
    friend class Scene;
    friend class Stepper;

    // Override these two as usual. Not overridden, they take the component off the list, so idle ones cost nothing.
    virtual void Update() { m_Updates = false; }
    virtual void FixedUpdate() { m_FixedUpdates = false; }

    void Refresh();

    Node* m_Node = nullptr;
    std::uint64_t m_Serial = 0;
    bool m_Enabled = true;
    bool m_Held = true;
    bool m_Awake = false;
    bool m_Live = false;
    bool m_Started = false;
    bool m_Updates = true;
    bool m_FixedUpdates = true;
    bool m_Listed = false;
};

}  // namespace mg
