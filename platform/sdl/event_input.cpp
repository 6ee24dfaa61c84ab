// Mouse buttons, motion, keys and typed text from SDL events into the engine's input queue.
#include "event_input.h"

#include <SDL2/SDL.h>

#include "platform/input.h"

// Turns one SDL event into at most one call on the input queue, with pointer positions sent
// through toCanvas first. The result tells whether the event is of an input kind, not whether
// anything was queued: a right click or an auto-repeated key gives true and queues nothing.
bool RouteInputEvent(const SDL_Event& e, Input& in,
                     const std::function<Vec2(float x, float y)>& toCanvas) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                in.PointerDown(toCanvas(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) in.PointerUp(toCanvas(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            in.PointerMove(toCanvas(e.motion.x, e.motion.y));
            return true;
        case SDL_KEYDOWN:
            if (!e.key.repeat) {
                KeyStroke stroke;
                stroke.key = SDL_GetKeyName(e.key.keysym.sym);
                // Ctrl and the GUI key (Command on a Mac) both set ctrl, so either one with Z
                // gives the same stroke.
                stroke.ctrl = (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
                stroke.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
                stroke.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                in.Key(stroke.Written());
            }
            return true;
        case SDL_TEXTINPUT:
            in.Text(e.text.text);
            return true;
        default:
            return false;
    }
}
