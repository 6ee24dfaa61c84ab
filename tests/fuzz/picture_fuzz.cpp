// Fuzz target: a picture file through our loader, as a drawing asks for it at two sizes and
// again. A picture that cannot be drawn is refused before any decoder allocates for it, said
// once, and not read again; a band of it, as large pictures are drawn, draws too.
#include <SDL2/SDL.h>

#include <fstream>
#include <optional>

#include "fuzz_support.h"
#include "platform/log.h"
#include "platform/picture_format.h"
#include "platform/resource_store.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/picture_decode.h"
#include "platform/sdl/sdl_system.h"
#include "platform/svg_bands.h"

namespace {
struct World {
    SdlSystem sdl{false};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::filesystem::path root = fuzz::Scratch("picture");
};
// A band of a picture, made as large pictures are drawn, draws whenever the picture does, as
// wide as it and at least as tall as the band. (Its pixels are not compared here: an edge a
// last-place move of the coordinates shifts across a sub-row changes a thin stroke's cover.)
void CheckBand(const std::string& bytes) {
    constexpr int kWidth = 64, kFirst = 8, kRows = 16;
    const PictureInfo info = ProbePicture(bytes);
    int height = 0;
    if (info.format != PictureFormat::Svg || !SvgRasterFault(info, kWidth, height).empty() ||
        height < kFirst + kRows)
        return;
    std::optional<std::string> band = SvgBandDocument(bytes, kWidth, kFirst, kRows);
    if (!band) return;
    std::string error;
    SDL_Surface* whole = ReadPicture(bytes, info, kWidth, error);
    SDL_Surface* part = ReadPicture(*band, ProbePicture(*band), kWidth, error);
    if (whole && (!part || part->w != whole->w || part->h < kRows))
        fuzz::Fail("a band of a picture that draws could not be drawn");
    SDL_FreeSurface(whole);
    SDL_FreeSurface(part);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World w;
    ProbePicture(fuzz::Bytes(data, size));
    // The name says SVG; only the bytes tell what the picture is.
    std::ofstream(w.root / "p.svg", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Log log;
    ResourceStore resources(w.root, log);
    PictureCache cache(w.renderer, resources, log);
    const PictureCache::Entry* first = cache.Get("p", 40, 40, 1);
    cache.Get("p", 150, 60, 2);
    const PictureCache::Entry* again = cache.Get("p", 40, 40, 3);
    if (!first != !again) fuzz::Fail("a picture changed its mind");
    if (first && (first->width > kMaxPictureSide || first->height > kMaxPictureSide))
        fuzz::Fail("a picture came out too large");
    if (!first && log.Lines().size() != 1) fuzz::Fail("a refused picture is not said once");
    CheckBand(std::string(fuzz::Bytes(data, size)));
    return 0;
}
