#pragma once

// Gives the live components their first frame, fixed steps and frame steps, in order.

#include "engine/scene/Handle.h"

namespace mg {

class Component;

class Stepper {
public:
    static void Enlist(Component& component);
    static void Step();

private:
    static void StartNewcomers();
    static void RunFixedSteps();
    static void RunFrameSteps(bool afterRoutines);
    static void DropIdle();
    // Once the stepper's handle is gone, a component that no one else holds keeps no lifeline.
    static void LetGo(Handle<Component>& held);
};

}  // namespace mg
