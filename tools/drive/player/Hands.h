#pragma once

// The built-in player's gestures. Each watches the screen as it goes, and throws a Setback when it misses its aim.

#include <functional>
#include <string>

#include "drive/Driver.h"

namespace mg::drive {

// A gesture did not have its effect, most often because something popped up. Play can go on from the shop floor.
struct Setback : DriveError {
    using DriveError::DriveError;
};

// What can be pressed right now, for a line that says what went wrong.
std::string DescribeButtons();

class Hands {
public:
    using Condition = std::function<bool()>;

    explicit Hands(Driver& driver) : m_Driver(driver) {}

    void Wait(float seconds) { m_Driver.Wait(seconds); }
    void Expect(const std::string& outcome, const Condition& holds, float seconds = 2);

    // Buttons, by node name. These wait a little for the button to show and to come to rest.
    void Press(const std::string& button);
    bool PressIfShown(const std::string& button);
    void HoldUntil(const std::string& button, const Condition& isDone);
    // Drags the open list until the row is in view.
    void ScrollTo(const std::string& row);
    // Turns the open screen's pages until the tile is among them.
    void TurnTo(const std::string& tile);

    // The shop. Points are picture pixels, spots are places in the world.
    void TapAt(Vec2 point) { m_Driver.Tap(Target::At(point)); }
    void LookAt(Vec3 spot);
    void TapOn(Vec3 spot);
    void Carry(Vec3 from, Vec3 to);

private:
    Vec2 AimAt(const std::string& button);
    void Stroke(std::initializer_list<Vec2> path);

    Driver& m_Driver;
    // How far the view moves for each pixel of a drag. It depends on the zoom, so every pan measures it anew.
    float m_PanGain = 1;
};

}  // namespace mg::drive
