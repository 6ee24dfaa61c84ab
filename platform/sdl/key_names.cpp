// Key names through SDL's own tables (they need no initialised video).
#include "key_names.h"

#include <SDL2/SDL.h>

#include "platform/input.h"

std::optional<std::string> CanonicalKeyName(const std::string& name) {
    KeyStroke stroke = KeyStroke::Parse(name);
    if (stroke.key.empty()) return std::nullopt;
    SDL_Keycode key = SDL_GetKeyFromName(stroke.key.c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    stroke.key = SDL_GetKeyName(key);
    if (stroke.key.empty()) return std::nullopt;
    return stroke.Written();
}
