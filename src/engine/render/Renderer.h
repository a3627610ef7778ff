#pragma once

// Draws the scene: the cameras' views, then the interface. It only reads the scene.

#include "engine/base/Math.h"

namespace mg {

struct Bitmap;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    // In texels, as the frame left it.
    Int2 spriteAtlas{0};
};

namespace Renderer {

// A picture of the scene as it stands. Without a window, the first call makes an offscreen context; it throws
// std::runtime_error when that cannot be done.
Bitmap Capture();
// Sets the screen's size first.
Bitmap Capture(int width, int height);
// The same view with `factor` times as many pixels each way.
Bitmap CaptureEnlarged(int factor);
// Describes the last picture drawn.
RenderStats Stats();

// For the window: from AttachToWindow until Release its context is used, and Draw fills its back buffer.
void AttachToWindow();
void Draw();
void Release();

}  // namespace Renderer
}  // namespace mg
