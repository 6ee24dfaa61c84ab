// Software rendering into a surface.
#include "offscreen_target.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL2/SDL.h>
#include <sys/mman.h>

#include <cstdint>

#include "png_writer.h"
#include "sdl_memory.h"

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
    if (resized_) SDL_DestroyTexture(resized_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (mapped_) munmap(mapped_, mappedBytes_);
}

bool OffscreenTarget::Resize(int width, int height) {
    if (!ok()) return false;
    const Letterbox& now = scene_->letterbox();
    if (width == now.width && height == now.height) return true;
    // The software renderer draws into its one surface for good; another size is drawn into a
    // texture of that size instead, so the textures and caches made so far carry on.
    SDL_Texture* next = nullptr;
    if (width != surface_->w || height != surface_->h) {
        next = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 width, height);
        if (!next) {
            error_ = std::string("cannot make a picture of that size: ") + SDL_GetError();
            return false;
        }
    }
    if (SDL_SetRenderTarget(renderer_, next) != 0) {
        error_ = std::string("cannot draw at that size: ") + SDL_GetError();
        if (next) SDL_DestroyTexture(next);
        return false;
    }
    if (resized_) SDL_DestroyTexture(resized_);
    resized_ = next;
    // While another size is drawn the surface's pixels are not looked at, and it is drawn
    // whole again when its size comes back: its pages go back to the system meanwhile.
    if (resized_ && mapped_)
        madvise(surface_->pixels, size_t(surface_->h) * size_t(surface_->pitch), MADV_DONTNEED);
    scene_->SetOutputSize(width, height);
    return true;
}

SDL_Surface* OffscreenTarget::Picture() {
    scene_->DrawIfChanged();
    SDL_RenderFlush(renderer_);
    if (!resized_) return surface_;
    const Letterbox& box = scene_->letterbox();
    SDL_Surface* copy =
        SDL_CreateRGBSurfaceWithFormat(0, box.width, box.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (copy && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels,
                                     copy->pitch) != 0) {
        SDL_FreeSurface(copy);
        copy = nullptr;
    }
    if (!copy) error_ = std::string("cannot read the picture: ") + SDL_GetError();
    return copy;
}

bool OffscreenTarget::SavePng(const std::string& file) {
    if (!ok()) return false;
    SDL_Surface* picture = Picture();
    if (!picture) return false;
    std::string why;
    const bool written = WritePng(picture, file, why);
    if (picture != surface_) SDL_FreeSurface(picture);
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
    if (!ok()) return Color::Clear();
    const Letterbox& box = scene_->letterbox();
    if (x < 0 || y < 0 || x >= box.width || y >= box.height) return Color::Clear();
    scene_->DrawIfChanged();
    SDL_RenderFlush(renderer_);
    uint32_t px = 0;
    if (resized_) {
        const SDL_Rect one{x, y, 1, 1};
        if (SDL_RenderReadPixels(renderer_, &one, surface_->format->format, &px, 4) != 0)
            return Color::Clear();
    } else {
        auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        px = reinterpret_cast<const uint32_t*>(row)[x];
    }
    uint8_t r, g, b, a;
    SDL_GetRGBA(px, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
