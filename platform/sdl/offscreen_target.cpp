// Software rendering into a surface.
#include "offscreen_target.h"

#include <SDL2/SDL.h>

#include "png_writer.h"

OffscreenTarget::OffscreenTarget(Engine& engine, int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot make an offscreen picture: ") + SDL_GetError();
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_, engine);
}

OffscreenTarget::~OffscreenTarget() {
    scene_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenTarget::SavePng(const std::string& file) {
    if (!ok()) return false;
    scene_->DrawIfChanged();
    SDL_RenderFlush(renderer_);
    std::string why;
    if (!WritePng(surface_, file, why)) {
        error_ = why;
        return false;
    }
    return true;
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
