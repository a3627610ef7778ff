#pragma once

union SDL_Event;

namespace mg {

// Hands a mouse, finger, wheel, key or text event to Input. Other events are ignored.
void FeedInputEvent(const SDL_Event& event, float pixelsPerPoint);

}  // namespace mg
