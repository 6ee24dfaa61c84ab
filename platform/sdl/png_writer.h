// Writes a surface as PNG quickly: fast compression and one simple filter, since screenshots
// are written far more often (tests, tools) than they are kept.
#pragma once

#include <string>

struct SDL_Surface;

// False with `error` set when the file cannot be written.
bool WritePng(SDL_Surface* surface, const std::string& file, std::string& error);
