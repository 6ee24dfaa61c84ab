// PNG output through libpng, RGB without alpha (the picture is always opaque).
#include "png_writer.h"

#include <SDL2/SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace {
struct File {
    FILE* f;
    ~File() {
        if (f) std::fclose(f);
    }
};
}  // namespace

bool WritePng(SDL_Surface* surface, const std::string& file, std::string& error) {
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        error = SDL_GetError();
        return false;
    }
    File out{std::fopen(file.c_str(), "wb")};
    png_structp png =
        out.f ? png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr) : nullptr;
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (!out.f) {
        error = "cannot open " + file + " for writing";
    } else if (!info) {
        error = "cannot start the PNG encoder";
    } else if (setjmp(png_jmpbuf(png))) {
        error = "cannot write " + file;
    } else {
        std::vector<png_bytep> rows(static_cast<size_t>(argb->h));
        for (int y = 0; y < argb->h; ++y)
            rows[static_cast<size_t>(y)] = static_cast<png_bytep>(argb->pixels) + y * argb->pitch;
        png_init_io(png, out.f);
        png_set_IHDR(png, info, static_cast<png_uint_32>(argb->w),
                     static_cast<png_uint_32>(argb->h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_write_info(png, info);
        // ARGB8888 lies in memory as B, G, R, A on little-endian machines.
        if (SDL_BYTEORDER == SDL_LIL_ENDIAN) {
            png_set_bgr(png);
            png_set_filler(png, 0, PNG_FILLER_AFTER);
        } else {
            png_set_filler(png, 0, PNG_FILLER_BEFORE);
        }
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
        ok = std::fflush(out.f) == 0;
        if (!ok) error = "cannot write " + file;
    }
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    if (argb != surface) SDL_FreeSurface(argb);
    if (!ok) std::remove(file.c_str());
    return ok;
}
