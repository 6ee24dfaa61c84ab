// Stretched copies made by the renderer itself, into a texture it draws on.
#include "stretch_cache.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace {
uint64_t Bytes(int w, int h) {
    return uint64_t{4} * uint64_t(w) * uint64_t(h);
}
}  // namespace

StretchCache::StretchCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) && (info.flags & SDL_RENDERER_TARGETTEXTURE) &&
                info.name && std::strcmp(info.name, "software") == 0;
}

StretchCache::~StretchCache() {
    for (auto& [key, c] : copies_) SDL_DestroyTexture(c.texture);
}

SDL_Texture* StretchCache::At(SDL_Texture* texture, int width, int height) {
    if (!software_ || !texture || width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return texture;
    Uint32 format = 0;
    int w = 0, h = 0;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    if (SDL_QueryTexture(texture, &format, nullptr, &w, &h) != 0 || (w == width && h == height))
        return texture;
    // A nearest-pixel stretch samples inside the blend itself: only a smooth one comes apart.
    if (SDL_GetTextureScaleMode(texture, &scale) != 0 || scale != SDL_ScaleModeLinear)
        return texture;
    const auto key = std::make_tuple(texture, width, height);
    if (auto it = copies_.find(key); it != copies_.end()) {
        it->second.used = stamp_;
        return it->second.texture;
    }
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) return texture;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    bool made = SDL_SetRenderTarget(renderer_, copy) == 0;
    if (made) {
        // Plain and untinted, as the renderer stretches into its own buffer.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        const SDL_Rect whole{0, 0, width, height};
        made = SDL_RenderCopy(renderer_, texture, nullptr, &whole) == 0;
        made = SDL_SetRenderTarget(renderer_, target) == 0 && made;
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
    }
    if (!made) {
        SDL_SetRenderTarget(renderer_, target);
        SDL_DestroyTexture(copy);
        return texture;
    }
    SDL_SetTextureBlendMode(copy, blend);
    SDL_SetTextureScaleMode(copy, scale);
    copies_[key] = Copy{copy, stamp_};
    bytes_ += Bytes(width, height);
    return copy;
}

void StretchCache::Forget(SDL_Texture* texture) {
    auto it = copies_.lower_bound(std::make_tuple(texture, 0, 0));
    while (it != copies_.end() && std::get<0>(it->first) == texture) {
        bytes_ -= Bytes(std::get<1>(it->first), std::get<2>(it->first));
        SDL_DestroyTexture(it->second.texture);
        it = copies_.erase(it);
    }
}

void StretchCache::Trim(uint64_t stamp, uint64_t keepBytes) {
    if (bytes_ <= keepBytes) return;
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->second.used != stamp) {
            bytes_ -= Bytes(std::get<1>(it->first), std::get<2>(it->first));
            SDL_DestroyTexture(it->second.texture);
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}
