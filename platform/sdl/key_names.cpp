// Key names through SDL's own tables (they need no initialised video).
#include "key_names.h"

#include <SDL2/SDL.h>

std::optional<std::string> CanonicalKeyName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    std::string canonical = SDL_GetKeyName(key);
    if (canonical.empty()) return std::nullopt;
    return canonical;
}
