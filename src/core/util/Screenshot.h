#pragma once

// Pictures of the running game, written to "Screenshots" in the user's documents folder.

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace mg {

// Writes <name>.png at `scaling` times the screen's size. A failure is logged.
void SaveScreenshot(std::string_view name, int scaling);

// The handler of a share button; the game keeps no gallery.
class Screenshot : public Component {
public:
    void CaptureScreenshot() {}
};

// Shows its object's children one at a time, and writes a picture of each under the child's name.
class ScreenshotAllChildObject : public Component {
public:
    // Set it to start a run; it clears itself.
    bool m_TakeScreenshot = false;

private:
    void Start() override;
    void Update() override;
    void HideAll();

    std::vector<Node*> m_ObjectList;
    float m_Timer = 0;
    std::size_t m_CurrentIndex = 0;
};

}  // namespace mg
