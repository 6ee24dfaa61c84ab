// Turning a picture's bytes into pixels: PNGs decoded, SVGs rasterised at the width asked for,
// a large one in bands side by side on several threads.
#include "picture_decode.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/svg_bands.h"

#ifdef QUARTET_SVG_FROM_SOURCE
// SDL2_image's SVG reader built here from its source, so the sanitizers see into it.
extern "C" SDL_Surface* QuartetSvg_LoadSizedSVG_RW(SDL_RWops* src, int width, int height);
#define QUARTET_LOAD_SIZED_SVG QuartetSvg_LoadSizedSVG_RW
#else
#define QUARTET_LOAD_SIZED_SVG IMG_LoadSizedSVG_RW
#endif

namespace {
// Rasterises or decodes a picture from its bytes in one piece, an SVG `bucket` pixels wide;
// null with `error` set on failure.
SDL_Surface* DecodeWhole(const std::string& bytes, const PictureInfo& info, int bucket,
                         std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    if (info.format == PictureFormat::Png) {
        surface = IMG_LoadPNG_RW(rw);
    } else {
        // The height bounds what the rasteriser may make, whatever it reads in the file; Load
        // has checked that the size asked for is within it.
        surface = QUARTET_LOAD_SIZED_SVG(rw, bucket, kMaxPictureSide);
    }
    SDL_RWclose(rw);
    if (!surface && error.empty()) error = IMG_GetError();
    return surface;
}

// A surface whose pixels are not written until used: SDL's own clears them all at once, and a
// large one put together from bands would then be held twice while the bands are copied in.
// It owns its pixels as SDL's own surfaces do, so SDL_FreeSurface frees them.
SDL_Surface* UntouchedSurface(int width, int height, Uint32 format) {
    const size_t pitch = size_t(width) * 4, bytes = pitch * size_t(height);
    void* pixels = SDL_malloc(bytes);
    if (!pixels) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32,
                                                        static_cast<int>(pitch), format);
    if (!s) {
        SDL_free(pixels);
        return nullptr;
    }
    s->flags &= ~static_cast<Uint32>(SDL_PREALLOC);  // SDL frees them with the surface
    return s;
}

// Rasters from this size on are cut into bands of at least kMinBandRows rows.
constexpr int64_t kBandBytes = int64_t{2} << 20;
constexpr int kMinBandRows = 96, kMaxBands = 8;

// A large SVG rasterised in bands side by side on several threads, the bands then put
// together; null when it is not large, there is one core, or the SVG cannot be cut (it
// is then rasterised in one piece).
SDL_Surface* DecodeInBands(const std::string& bytes, const PictureInfo& info, int bucket) {
    int height = 0;
    if (info.format != PictureFormat::Svg || !SvgRasterFault(info, bucket, height).empty() ||
        int64_t{bucket} * height * 4 < kBandBytes)
        return nullptr;
    const int bands = std::min(
        {static_cast<int>(std::thread::hardware_concurrency()), height / kMinBandRows, kMaxBands});
    if (bands < 2) return nullptr;
    struct Band {
        std::string document;
        int first = 0, rows = 0;
        SDL_Surface* surface = nullptr;
    };
    std::vector<Band> parts(static_cast<size_t>(bands));
    for (int i = 0; i < bands; ++i) {
        Band& b = parts[static_cast<size_t>(i)];
        b.first = height * i / bands;
        b.rows = height * (i + 1) / bands - b.first;
        std::optional<std::string> document = SvgBandDocument(bytes, bucket, b.first, b.rows);
        if (!document) return nullptr;
        b.document = std::move(*document);
    }
    auto rasterise = [&](Band& b) {
        std::string ignored;  // a failed band only means one piece is rasterised instead
        b.surface = DecodeWhole(b.document, info, bucket, ignored);
    };
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < parts.size(); ++i) {
        try {
            helpers.emplace_back([&, i] {
                rasterise(parts[i]);
                SDL_TLSCleanup();
            });
        } catch (const std::system_error&) {
            rasterise(parts[i]);  // no thread to be had: this one does it
        }
    }
    rasterise(parts[0]);
    for (auto& t : helpers) t.join();

    const SDL_Surface* top = parts[0].surface;
    bool whole = top != nullptr;
    for (const Band& b : parts)
        whole = whole && b.surface && b.surface->w == top->w && b.surface->h >= b.rows &&
                b.surface->format->format == top->format->format;
    SDL_Surface* out = whole ? UntouchedSurface(top->w, height, top->format->format) : nullptr;
    const size_t row = out ? size_t(out->w) * 4 : 0;  // the bands go as they are copied
    for (const Band& b : parts) {
        for (int y = 0; out && y < b.rows; ++y)
            std::memcpy(static_cast<char*>(out->pixels) + size_t(b.first + y) * out->pitch,
                        static_cast<const char*>(b.surface->pixels) + size_t(y) * b.surface->pitch,
                        row);
        if (b.surface) SDL_FreeSurface(b.surface);
    }
    return out;
}
}  // namespace

SDL_Surface* ReadPicture(const std::string& bytes, const PictureInfo& info, int bucket,
                         std::string& error) {
    if (SDL_Surface* banded = DecodeInBands(bytes, info, bucket)) return banded;
    return DecodeWhole(bytes, info, bucket, error);
}
