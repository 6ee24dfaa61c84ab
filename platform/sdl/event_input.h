// SDL's pointer and keyboard events as engine input, shared by the desktop window and the web
// page. Touches arrive as mouse events too (SDL's default), so one path serves both.
#pragma once

#include <functional>

#include "platform/geometry.h"

union SDL_Event;
class Input;

// Queues the input an event carries; false for events that are not input. `toCanvas` maps
// the event's window coordinates to the reference canvas.
bool RouteInputEvent(const SDL_Event& e, Input& in,
                     const std::function<Vec2(float x, float y)>& toCanvas);
