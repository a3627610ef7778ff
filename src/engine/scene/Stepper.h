#pragma once

// Gives the live components their first frame, fixed steps and frame steps, in order.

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
};

}  // namespace mg
