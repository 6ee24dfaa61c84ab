// Picture loading through SDL2_image, SVG rasterising on helper threads when asked ahead.
#include "picture_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <system_error>
#include <thread>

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
    DropPrefetched();
    for (auto& [key, e] : textures_) SDL_DestroyTexture(e.texture);
}

namespace {
// Reads a picture file, an SVG rasterised `bucket` pixels wide; null with SDL's error set.
SDL_Surface* ReadPicture(const std::string& path, int bucket, bool svg) {
    if (!svg) return IMG_Load(path.c_str());
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, bucket, 0);
    SDL_RWclose(rw);
    return surface;
}

// Wide enough for the drawn width and, through the picture's shape, the drawn height.
int SvgBucketFor(float pixelWidth, float pixelHeight, const float* aspect) {
    float needed = std::fabs(pixelWidth);
    if (aspect) needed = std::max(needed, std::fabs(pixelHeight) * *aspect);
    return SvgBucket(needed);
}
}  // namespace

PictureCache::Entry* PictureCache::Load(const std::string& name, int bucket,
                                        const std::string& path, bool svg) {
    SDL_Surface* surface = nullptr;
    std::string error;
    if (auto it = prefetched_.find({name, bucket}); it != prefetched_.end()) {
        surface = it->second.surface;
        error = std::move(it->second.error);
        prefetched_.erase(it);
    } else {
        surface = ReadPicture(path, bucket, svg);
        if (!surface) error = IMG_GetError();
    }
    if (!surface) {
        if (missing_.insert(name).second)
            log_.Write("Could not read picture " + name + ": " + error);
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

const std::pair<std::string, bool>& PictureCache::Where(const std::string& name) {
    auto p = paths_.find(name);
    if (p == paths_.end()) {
        auto file = resources_.Locate(name, ResourceStore::PictureExtensions());
        std::pair<std::string, bool> where;
        if (file) where = {file->string(), file->extension() == ".svg"};
        p = paths_.emplace(name, where).first;
    }
    return p->second;
}

int PictureCache::Bucket(const std::string& name, bool svg, float pixelWidth,
                         float pixelHeight) const {
    if (!svg) return 0;
    auto a = aspect_.find(name);
    return SvgBucketFor(pixelWidth, pixelHeight, a != aspect_.end() ? &a->second : nullptr);
}

const PictureCache::Entry* PictureCache::Get(const std::string& name, float pixelWidth,
                                             float pixelHeight, uint64_t stamp) {
    const auto& [path, svg] = Where(name);
    if (path.empty()) {
        if (missing_.insert(name).second) log_.Write("Missing picture resource: " + name);
        return nullptr;
    }
    bool shapeKnown = !svg || aspect_.count(name);
    int bucket = Bucket(name, svg, pixelWidth, pixelHeight);
    Entry* e = nullptr;
    if (auto it = textures_.find({name, bucket}); it != textures_.end())
        e = &it->second;
    else
        e = Load(name, bucket, path, svg);
    // The first rasterising tells the shape; a tall picture may need a wider one at once.
    if (e && !shapeKnown) {
        if (int wider = Bucket(name, svg, pixelWidth, pixelHeight); wider != bucket) {
            bucket = wider;
            if (Entry* w = Load(name, bucket, path, svg)) e = w;
        }
    }
    if (e) e->used = stamp;
    return e;
}

void PictureCache::Prefetch(const std::vector<Request>& requests) {
    struct Job {
        std::string name, path;
        int bucket;
        bool shapeKnown;
        float pixelWidth, pixelHeight;
        std::vector<std::pair<int, Raster>> out;
    };
    std::vector<Job> jobs;
    std::set<std::string> seen;
    for (const Request& r : requests) {
        // A later size of the same picture depends on the shape the first one tells.
        if (!seen.insert(r.name).second) continue;
        const auto& [path, svg] = Where(r.name);
        if (path.empty() || !svg) continue;  // bitmaps read quickly, and only once
        int bucket = Bucket(r.name, svg, r.pixelWidth, r.pixelHeight);
        if (textures_.count({r.name, bucket}) || prefetched_.count({r.name, bucket})) continue;
        jobs.push_back(
            {r.name, path, bucket, aspect_.count(r.name) > 0, r.pixelWidth, r.pixelHeight, {}});
    }
    if (jobs.size() < 2) return;  // nothing to do side by side

    // What Get would rasterise for the job, in its order (SDL keeps each thread's error).
    auto rasterise = [](Job& j) {
        Raster first{ReadPicture(j.path, j.bucket, true), {}};
        if (!first.surface) first.error = IMG_GetError();
        if (first.surface && !j.shapeKnown && first.surface->h > 0) {
            float aspect = static_cast<float>(first.surface->w) / first.surface->h;
            int wider = SvgBucketFor(j.pixelWidth, j.pixelHeight, &aspect);
            if (wider != j.bucket) {
                Raster second{ReadPicture(j.path, wider, true), {}};
                if (!second.surface) second.error = IMG_GetError();
                j.out.emplace_back(wider, std::move(second));
            }
        }
        j.out.emplace_back(j.bucket, std::move(first));
    };
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < jobs.size();) rasterise(jobs[i]);
    };
    auto help = [&] {
        work();
        SDL_TLSCleanup();  // SDL frees its error text only on threads it started itself
    };
    size_t threads = std::min<size_t>(jobs.size(), std::thread::hardware_concurrency());
    std::vector<std::thread> helpers;
    for (size_t k = 1; k < threads; ++k) {
        try {
            helpers.emplace_back(help);
        } catch (const std::system_error&) {
            break;  // the threads there are share the jobs
        }
    }
    work();
    for (auto& t : helpers) t.join();
    for (Job& j : jobs)
        for (auto& [bucket, raster] : j.out) prefetched_[{j.name, bucket}] = std::move(raster);
}

void PictureCache::DropPrefetched() {
    for (auto& [key, raster] : prefetched_)
        if (raster.surface) SDL_FreeSurface(raster.surface);
    prefetched_.clear();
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
