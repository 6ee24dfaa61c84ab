// Picture textures: read once, rasterised at the drawn size (on helper threads when asked
// ahead), kept on disk between runs and trimmed to what the screen shows.
#include "picture_cache.h"

#include "stretch_cache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <system_error>
#include <thread>

#include "draw_util.h"
#include "picture_decode.h"
#include "platform/log.h"
#include "platform/resource_store.h"
#include "raster_disk_cache.h"

int SvgBucket(float pixels, float natural) {
    constexpr float kMin = 16, kMax = 4096;
    if (!(pixels > kMin)) return static_cast<int>(kMin);
    if (pixels >= kMax) return static_cast<int>(kMax);
    float steps = std::ceil(std::log2(pixels / kMin) * 4.0f - 1e-4f);
    int bucket = std::min(static_cast<int>(kMax),
                          static_cast<int>(std::ceil(kMin * std::exp2(steps / 4.0f))));
    // A picture drawn at its own size (a screenshot's background, say) is rasterised at that
    // size: a sharper copy than the step above it, and a smaller one.
    constexpr float kSlack = 1.001f;
    if (natural >= kMin && pixels <= natural * kSlack && natural < bucket)
        return static_cast<int>(std::ceil(natural));
    return bucket;
}

PictureCache::~PictureCache() {
    DropPrefetched();
    for (auto& [key, e] : textures_) SDL_DestroyTexture(e.texture);
}

namespace {
// `kept`, when given, tells whether the raster is now on disk.
SDL_Surface* ReadAndKeep(const std::string& bytes, const PictureInfo& info, int bucket,
                         const RasterDiskCache* disk, std::string& error, bool* kept = nullptr) {
    SDL_Surface* surface = ReadPicture(bytes, info, bucket, error);
    bool stored =
        disk && surface && info.format == PictureFormat::Svg && disk->Store(bytes, bucket, surface);
    if (kept) *kept = stored;
    return surface;
}

// Rasters from this size on are read back from disk into their texture rather than copied.
constexpr int64_t kReadBackBytes = int64_t{1} << 20;

// An SVG as kept on disk by an earlier run when it is there, else rasterised and then kept.
SDL_Surface* ReadOrRecall(const std::string& bytes, const PictureInfo& info, int bucket,
                          const RasterDiskCache* disk, std::string& error) {
    if (disk && info.format == PictureFormat::Svg)
        if (SDL_Surface* kept = disk->Load(bytes, bucket)) return kept;
    return ReadAndKeep(bytes, info, bucket, disk, error);
}

// Wide enough for the drawn width and, through the picture's shape, the drawn height.
int SvgBucketFor(float pixelWidth, float pixelHeight, const PictureInfo& info) {
    float needed = std::fabs(pixelWidth);
    if (info.ok() && info.height > 0)
        needed =
            std::max(needed, std::fabs(pixelHeight) * static_cast<float>(info.width / info.height));
    return SvgBucket(needed, info.ok() ? static_cast<float>(info.width) : 0);
}

std::optional<std::string> ReadFile(const std::string& path, std::string& why) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        why = SDL_GetError();
        return std::nullopt;
    }
    Sint64 size = SDL_RWsize(rw);
    if (size < 0 || static_cast<uint64_t>(size) > kMaxPictureFileBytes) {
        SDL_RWclose(rw);
        why = size < 0 ? "cannot tell its size" : "the file is larger than 32 MiB";
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    size_t got = bytes.empty() ? 0 : SDL_RWread(rw, bytes.data(), 1, bytes.size());
    SDL_RWclose(rw);
    if (got != bytes.size()) {
        why = "cannot read the file";
        return std::nullopt;
    }
    return bytes;
}
}  // namespace

bool PictureCache::TooLarge(const std::string& name, int bucket, const Source& source) {
    if (!source.svg()) return false;
    int height = 0;
    std::string fault = SvgRasterFault(source.info, bucket, height);
    if (fault.empty()) return false;
    // Only this size is refused: the picture may still be drawn smaller.
    if (tooLarge_.insert({name, bucket}).second && sizeLogged_.insert(name).second)
        log_.Write("Could not draw picture " + name + " " + std::to_string(bucket) +
                   " pixels wide: it " + fault);
    return true;
}

void PictureCache::Fail(const std::string& name, const std::string& why) {
    if (failed_.insert(name).second) log_.Write("Could not read picture " + name + ": " + why);
}

PictureCache::PictureCache(SDL_Renderer* renderer, const ResourceStore& resources, Log& log)
    : renderer_(renderer),
      resources_(resources),
      log_(log),
      inPlace_(draw_util::IsSoftware(renderer)) {}

PictureCache::Entry* PictureCache::Keep(const std::string& name, int bucket, SDL_Texture* tex,
                                        int width, int height) {
    ++created_;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return &(textures_[{name, bucket}] = Entry{tex, width, height, 0});
}

SDL_Texture* PictureCache::LockedTexture(const RasterDiskCache::Reader& kept, void*& pixels,
                                         int& pitch) {
    SDL_Texture* tex = SDL_CreateTexture(renderer_, kept.format(), SDL_TEXTUREACCESS_STREAMING,
                                         kept.width(), kept.height());
    if (tex && SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(tex);
        tex = nullptr;
    }
    return tex;
}

PictureCache::Entry* PictureCache::Recall(const std::string& name, int bucket,
                                          const Source& source) {
    if (!inPlace_ || !disk_ || !source.svg()) return nullptr;
    std::optional<RasterDiskCache::Reader> kept = disk_->Open(source.bytes, bucket);
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Texture* tex = kept ? LockedTexture(*kept, pixels, pitch) : nullptr;
    if (!tex) return nullptr;
    const bool whole = kept->ReadInto(pixels, pitch);
    SDL_UnlockTexture(tex);
    if (!whole) {
        SDL_DestroyTexture(tex);
        return nullptr;
    }
    return Keep(name, bucket, tex, kept->width(), kept->height());
}

PictureCache::Entry* PictureCache::Load(const std::string& name, int bucket, const Source& source) {
    if (TooLarge(name, bucket, source)) return nullptr;
    SDL_Surface* surface = nullptr;
    std::string error;
    bool kept = false;  // the raster has just been written to disk
    if (auto it = prefetched_.find({name, bucket}); it != prefetched_.end()) {
        surface = it->second.surface;
        error = std::move(it->second.error);
        kept = it->second.kept;
        prefetched_.erase(it);
    } else if (Entry* e = Recall(name, bucket, source)) {
        return e;
    } else {
        // Where the texture can take the kept pixels in place, Recall has looked on disk.
        surface = inPlace_ ? ReadAndKeep(source.bytes, source.info, bucket, disk_, error, &kept)
                           : ReadOrRecall(source.bytes, source.info, bucket, disk_, error);
        ReportDisk();
    }
    // A large raster just written to disk is read back straight into its texture, so the
    // surface and a copy of it are never held at once (a screen-sized one is 8 MiB).
    if (surface && kept && inPlace_ && int64_t{surface->pitch} * surface->h >= kReadBackBytes) {
        SDL_FreeSurface(surface);
        if (Entry* e = Recall(name, bucket, source)) return e;
        surface = ReadPicture(source.bytes, source.info, bucket, error);  // changed on disk since
    }
    if (!surface) {
        Fail(name, error);
        return nullptr;
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    const int width = surface->w, height = surface->h;
    SDL_FreeSurface(surface);
    return tex ? Keep(name, bucket, tex, width, height) : nullptr;
}

const PictureCache::Source& PictureCache::Where(const std::string& name) {
    auto p = sources_.find(name);
    if (p != sources_.end()) return p->second;
    Source source;
    auto file = resources_.Locate(name, ResourceStore::PictureExtensions());
    source.found = file.has_value();
    std::string why;
    if (!file) {
        failed_.insert(name);
        log_.Write("Missing picture resource: " + name);
    } else if (auto bytes = ReadFile(file->string(), why)) {
        source.bytes = std::move(*bytes);
        source.info = ProbePicture(source.bytes);
        if (!source.info.ok()) Fail(name, source.info.fault);
    } else {
        Fail(name, why);
    }
    return sources_.emplace(name, std::move(source)).first->second;
}

int PictureCache::Bucket(const Source& source, float pixelWidth, float pixelHeight) {
    return source.svg() ? SvgBucketFor(pixelWidth, pixelHeight, source.info) : 0;
}

const PictureCache::Entry* PictureCache::Get(const std::string& name, float pixelWidth,
                                             float pixelHeight, uint64_t stamp) {
    const Source& source = Where(name);
    if (failed_.count(name)) return nullptr;
    int bucket = Bucket(source, pixelWidth, pixelHeight);
    Entry* e = nullptr;
    if (auto it = textures_.find({name, bucket}); it != textures_.end())
        e = &it->second;
    else if (!tooLarge_.count({name, bucket}))
        e = Load(name, bucket, source);
    if (e) e->used = stamp;
    return e;
}

void PictureCache::Prefetch(const std::vector<Request>& requests) {
    struct Job {
        std::string name;
        const Source* source;
        int bucket;
        Raster out;
        // A raster kept on disk is read straight into its texture's pixels, where it can be.
        std::optional<RasterDiskCache::Reader> kept;
        SDL_Texture* texture = nullptr;
        void* pixels = nullptr;
        int pitch = 0;
        bool filled = false;
    };
    std::vector<Job> jobs;
    std::set<std::string> seen;
    for (const Request& r : requests) {
        if (!seen.insert(r.name).second) continue;
        const Source& source = Where(r.name);
        if (failed_.count(r.name) || !source.svg()) continue;  // bitmaps read quickly, once
        int bucket = Bucket(source, r.pixelWidth, r.pixelHeight);
        if (textures_.count({r.name, bucket}) || prefetched_.count({r.name, bucket}) ||
            TooLarge(r.name, bucket, source))
            continue;
        Job& j = jobs.emplace_back();
        j.name = r.name;
        j.source = &source;
        j.bucket = bucket;
    }
    if (jobs.size() < 2) return;  // nothing to do side by side
    // Textures are made here, on the renderer's thread; the helpers only fill their pixels.
    if (inPlace_ && disk_)
        for (Job& j : jobs)
            if ((j.kept = disk_->Open(j.source->bytes, j.bucket)))
                j.texture = LockedTexture(*j.kept, j.pixels, j.pitch);

    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < jobs.size();) {
            Job& j = jobs[i];
            if (j.texture && (j.filled = j.kept->ReadInto(j.pixels, j.pitch))) continue;
            const Source& src = *j.source;
            j.out.surface =
                inPlace_
                    ? ReadAndKeep(src.bytes, src.info, j.bucket, disk_, j.out.error, &j.out.kept)
                    : ReadOrRecall(src.bytes, src.info, j.bucket, disk_, j.out.error);
        }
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
    for (Job& j : jobs) {
        if (j.texture) SDL_UnlockTexture(j.texture);
        if (j.filled) {
            Keep(j.name, j.bucket, j.texture, j.kept->width(), j.kept->height());
            continue;
        }
        if (j.texture) SDL_DestroyTexture(j.texture);
        prefetched_[{j.name, j.bucket}] = std::move(j.out);
    }
    ReportDisk();
}

void PictureCache::ReportDisk() {
    if (!disk_) return;
    if (std::string why = disk_->TakeProblem(); !why.empty())
        log_.Write("Pictures are not kept between runs: " + why);
}

void PictureCache::DropPrefetched() {
    for (auto& [key, raster] : prefetched_)
        if (raster.surface) SDL_FreeSurface(raster.surface);
    prefetched_.clear();
}

uint64_t PictureCache::HeldBytes() const {
    uint64_t bytes = 0;
    for (auto& [key, e] : textures_) bytes += uint64_t{4} * e.width * e.height;
    return bytes;
}

void PictureCache::Trim(uint64_t stamp, size_t keep, uint64_t keepBytes) {
    uint64_t bytes = HeldBytes();
    if (textures_.size() <= keep && bytes <= keepBytes) return;
    // Pictures the current frame does not show go, those shown longest ago first.
    std::vector<decltype(textures_)::iterator> unused;
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second.used != stamp) unused.push_back(it);
    std::sort(unused.begin(), unused.end(),
              [](auto a, auto b) { return a->second.used < b->second.used; });
    for (auto it : unused) {
        if (textures_.size() <= keep && bytes <= keepBytes) break;
        bytes -= uint64_t{4} * it->second.width * it->second.height;
        if (stretched_) stretched_->Forget(it->second.texture);
        SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
    }
}
