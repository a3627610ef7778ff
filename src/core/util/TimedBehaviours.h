#pragma once

// Behaviours that act once after a wait.

#include "core/events/FlowEvents.h"
#include "engine/scene/Node.h"

namespace mg {

// Unlike other components' timed steps, these end when their object is hidden.
class TimedBehaviour : public Component {
protected:
    void OnDisable() override { StopAllRoutines(); }
};

// Hides an object when its own is shown, and shows it again later.
class ActivateAfterTime : public TimedBehaviour {
public:
    Handle<Node> m_EnableObject;
    float m_Timer = 1;

private:
    void OnEnable() override;
};

// Hides its own object some time after it is shown.
class DeactivateAfterTime : public TimedBehaviour {
public:
    float m_Timer = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Destroys its own object a second after its first frame.
class DestroyAfterTime : public TimedBehaviour {
    void Start() override;
};

// Changes the scene on a button's press, or by itself.
class OpenLevel : public TimedBehaviour {
public:
    static constexpr float kNever = -1;

    // Acts only once.
    void OpenLevelName();

    ELevelName m_LevelName = ELevelName::Start;
    int m_CurrentScreenIndex = 0;
    float m_AutoOpenAfterTime = kNever;

private:
    void Start() override;

    bool m_IsOpeningLevel = false;
};

}  // namespace mg
