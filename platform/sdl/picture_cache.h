// Picture textures by resource name. PNGs load once; SVGs are rasterised at the size they are
// drawn, rounded up to a few steps per octave, so a picture that grows a little or pulses
// reuses what it has and still looks sharp. Rasterising is slow (a screen-sized background
// takes well over a tenth of a second), so the SVGs a picture needs can be rasterised all at
// once on several threads before it is drawn. A picture that cannot be drawn (missing, damaged,
// too large) is reported once and then draws as nothing, without being read again.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/picture_format.h"
#include "raster_disk_cache.h"

struct SDL_Renderer;
class StretchCache;
struct SDL_Surface;
struct SDL_Texture;
class ResourceStore;
class Log;

// The rasterising width for a picture drawn `pixels` wide: the next step of 2^(1/4) from 16,
// or the picture's own width (`natural`, 0 when unknown) when that is enough and smaller.
int SvgBucket(float pixels, float natural = 0);

class PictureCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t used = 0;  // draw stamp of the last use
    };

    PictureCache(SDL_Renderer* renderer, const ResourceStore& resources, Log& log);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The texture for a picture drawn at about this many pixels; null (one log line, the first
    // time) when the picture cannot be drawn.
    const Entry* Get(const std::string& name, float pixelWidth, float pixelHeight, uint64_t stamp);
    // A picture that is about to be asked for, at about this many pixels.
    struct Request {
        std::string name;
        float pixelWidth = 0, pixelHeight = 0;
    };
    // Rasterises, side by side, the SVGs that Get would rasterise one after the other for these
    // requests, so that the Get calls that follow find them ready. Gets that follow other
    // requests still work, doing their own rasterising.
    void Prefetch(const std::vector<Request>& requests);
    // SVGs rasterised from now on are first looked for in, and then kept in, this cache.
    void KeepOnDisk(RasterDiskCache* disk) { disk_ = disk; }
    // Copies of the textures stretched for drawing, told of each texture trimmed away.
    void StretchedBy(StretchCache* stretched) { stretched_ = stretched; }
    // Frees what Prefetch made that no Get took.
    void DropPrefetched();
    // Once more than `keep` textures or `keepBytes` of pixels are held, drops textures not
    // used at `stamp`, those used longest ago first, until both limits are met again (or
    // only textures used at `stamp` are left).
    void Trim(uint64_t stamp, size_t keep, uint64_t keepBytes);
    size_t size() const { return textures_.size(); }
    // The pixels of the textures held, in bytes.
    uint64_t HeldBytes() const;
    uint64_t created() const { return created_; }

  private:
    struct Raster {
        SDL_Surface* surface = nullptr;
        std::string error;  // why there is no surface
        bool kept = false;  // just written to the disk cache
    };
    // A picture's file, read once and told apart by its first bytes.
    struct Source {
        bool found = false;  // a file is there
        PictureInfo info;
        std::string bytes;
        bool svg() const { return info.format == PictureFormat::Svg; }
    };
    // The source of a picture; a missing or undrawable one is logged here, once.
    const Source& Where(const std::string& name);
    static int Bucket(const Source& source, float pixelWidth, float pixelHeight);
    Entry* Load(const std::string& name, int bucket, const Source& source);
    // The texture of a raster kept on disk, read straight into its pixels; null when there is
    // none, it is damaged, or this renderer's textures cannot take pixels in place.
    Entry* Recall(const std::string& name, int bucket, const Source& source);
    // A new texture of the kept raster's size and format, locked for its pixels to be written.
    SDL_Texture* LockedTexture(const RasterDiskCache::Reader& kept, void*& pixels, int& pitch);
    Entry* Keep(const std::string& name, int bucket, SDL_Texture* tex, int width, int height);
    // True, saying so once per picture, when an SVG would come out too large at this width.
    bool TooLarge(const std::string& name, int bucket, const Source& source);
    // Remembers that a picture cannot be drawn and says why, once.
    void Fail(const std::string& name, const std::string& why);
    // Logs, once, that the disk cache could not be written.
    void ReportDisk();
    SDL_Renderer* renderer_;
    const ResourceStore& resources_;
    Log& log_;
    std::map<std::pair<std::string, int>, Entry> textures_;  // bucket 0 for bitmaps
    std::map<std::string, Source> sources_;
    std::set<std::string> failed_;  // pictures that draw as nothing, without trying again
    std::set<std::pair<std::string, int>> tooLarge_;  // sizes an SVG is not drawn at
    std::set<std::string> sizeLogged_;
    std::map<std::pair<std::string, int>, Raster> prefetched_;
    uint64_t created_ = 0;
    RasterDiskCache* disk_ = nullptr;
    StretchCache* stretched_ = nullptr;
    // The software renderer's streaming textures are plain pixels: a kept raster is read
    // straight into them, with no second copy. Other renderers keep a copy of a streaming
    // texture's pixels, so they are handed a surface instead.
    bool inPlace_ = false;
};
