// Turning a picture's bytes into pixels: PNGs decoded, SVGs rasterised at the width asked for,
// a large one in bands side by side on several threads.
#pragma once

#include <string>

#include "platform/picture_format.h"

struct SDL_Surface;

// Rasterises or decodes a picture from its bytes, an SVG `bucket` pixels wide; null with
// `error` set on failure. Safe on several threads at once.
SDL_Surface* ReadPicture(const std::string& bytes, const PictureInfo& info, int bucket,
                         std::string& error);
