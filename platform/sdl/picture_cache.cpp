// Picture loading through SDL2_image.
#include "picture_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>

#include "platform/log.h"
#include "platform/resource_store.h"

int SvgBucket(float pixels) {
    constexpr float kMin = 16, kMax = 4096;
    if (!(pixels > kMin)) return static_cast<int>(kMin);
    if (pixels >= kMax) return static_cast<int>(kMax);
    float steps = std::ceil(std::log2(pixels / kMin) * 4.0f - 1e-4f);
    return std::min(static_cast<int>(kMax),
                    static_cast<int>(std::ceil(kMin * std::exp2(steps / 4.0f))));
}

PictureCache::~PictureCache() {
    for (auto& [key, e] : textures_) SDL_DestroyTexture(e.texture);
}

PictureCache::Entry* PictureCache::Load(const std::string& name, int bucket,
                                        const std::string& path, bool svg) {
    SDL_Surface* surface = nullptr;
    if (svg) {
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            surface = IMG_LoadSizedSVG_RW(rw, bucket, 0);
            SDL_RWclose(rw);
        }
    } else {
        surface = IMG_Load(path.c_str());
    }
    if (!surface) {
        if (missing_.insert(name).second)
            log_.Write("Could not read picture " + name + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    Entry e{tex, surface->w, surface->h, 0};
    SDL_FreeSurface(surface);
    if (!tex) return nullptr;
    ++created_;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    if (svg && e.height > 0) aspect_[name] = static_cast<float>(e.width) / e.height;
    return &(textures_[{name, bucket}] = e);
}

const PictureCache::Entry* PictureCache::Get(const std::string& name, float pixelWidth,
                                             float pixelHeight, uint64_t stamp) {
    auto p = paths_.find(name);
    if (p == paths_.end()) {
        auto file = resources_.Locate(name, ResourceStore::PictureExtensions());
        std::pair<std::string, bool> where;
        if (file) where = {file->string(), file->extension() == ".svg"};
        p = paths_.emplace(name, where).first;
    }
    const auto& [path, svg] = p->second;
    if (path.empty()) {
        if (missing_.insert(name).second) log_.Write("Missing picture resource: " + name);
        return nullptr;
    }
    // Wide enough for the drawn width and, through the picture's shape, the drawn height.
    auto bucketFor = [&] {
        if (!svg) return 0;
        float needed = std::fabs(pixelWidth);
        if (auto a = aspect_.find(name); a != aspect_.end())
            needed = std::max(needed, std::fabs(pixelHeight) * a->second);
        return SvgBucket(needed);
    };
    bool shapeKnown = !svg || aspect_.count(name);
    int bucket = bucketFor();
    Entry* e = nullptr;
    if (auto it = textures_.find({name, bucket}); it != textures_.end())
        e = &it->second;
    else
        e = Load(name, bucket, path, svg);
    // The first rasterising tells the shape; a tall picture may need a wider one at once.
    if (e && !shapeKnown && bucketFor() != bucket) {
        bucket = bucketFor();
        if (Entry* wider = Load(name, bucket, path, svg)) e = wider;
    }
    if (e) e->used = stamp;
    return e;
}

void PictureCache::Trim(uint64_t stamp, size_t keep) {
    if (textures_.size() <= keep) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.used != stamp) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}
