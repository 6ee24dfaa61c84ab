// Software rendering into a surface.
#include "offscreen_target.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL2/SDL.h>
#include <sys/mman.h>

#include <cstdint>

#include "png_writer.h"

namespace {
constexpr size_t kHugePage = size_t{2} << 20;
}  // namespace

OffscreenTarget::OffscreenTarget(Engine& engine, int width, int height, bool loadHiddenPictures) {
    // The canvas-sized picture is 8 MB: in ordinary pages its first drawing takes two thousand
    // page faults, a good part of a screenshot's time. Huge pages, where the kernel has them,
    // take four; elsewhere the advice is ignored.
    size_t bytes = width > 0 && height > 0 ? size_t(width) * size_t(height) * 4 : 0;
    if (bytes >= kHugePage) {
        void* p = mmap(nullptr, bytes + kHugePage, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p != MAP_FAILED) {
            mapped_ = p;
            mappedBytes_ = bytes + kHugePage;
            // NOLINTNEXTLINE(performance-no-int-to-ptr): rounding a mapping up to a huge page
            auto* aligned = reinterpret_cast<void*>(
                (reinterpret_cast<uintptr_t>(p) + kHugePage - 1) & ~(kHugePage - 1));
            madvise(aligned, bytes, MADV_HUGEPAGE);
            surface_ = SDL_CreateRGBSurfaceWithFormatFrom(aligned, width, height, 32, width * 4,
                                                          SDL_PIXELFORMAT_ARGB8888);
        }
    }
    if (!surface_)
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot make an offscreen picture: ") + SDL_GetError();
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_, engine, loadHiddenPictures, surface_);
}

OffscreenTarget::~OffscreenTarget() {
    scene_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (mapped_) munmap(mapped_, mappedBytes_);
}

bool OffscreenTarget::SavePng(const std::string& file) {
    if (!ok()) return false;
    scene_->DrawIfChanged();
    SDL_RenderFlush(renderer_);
    std::string why;
    const bool written = WritePng(surface_, file, why);
    if (!written) error_ = why;
    // New pictures are rasterised, and the PNG written, on helper threads: their allocator
    // arenas keep what they freed (tens of MiB over a long driven session) until handed back.
    if (scene_->texturesCreated() != texturesAtTrim_) {
        texturesAtTrim_ = scene_->texturesCreated();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }
    return written;
}

Color OffscreenTarget::PixelAt(int x, int y) {
    if (!ok() || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::Clear();
    scene_->DrawIfChanged();
    SDL_RenderFlush(renderer_);
    auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    uint32_t px = reinterpret_cast<const uint32_t*>(row)[x];
    uint8_t r, g, b, a;
    SDL_GetRGBA(px, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
