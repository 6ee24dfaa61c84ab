// Rasterised SVG pictures kept between runs, so a later start reads pixels instead of drawing
// them again. Entries are named by the picture's content and width, written whole under a
// temporary name and then renamed into place; one that is damaged or does not match is ignored
// and written again. Only regular files are read, touched or removed, never a link. A cache
// that cannot be used only costs speed.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct SDL_Surface;

class RasterDiskCache {
  public:
    // The one pixel format entries hold (SDL_PIXELFORMAT_ABGR8888, the rasteriser's own).
    static constexpr uint32_t kFormat = 0x16762004u;
    // Past this many bytes of entries, the entries used longest ago are removed.
    static constexpr uint64_t kDefaultLimit = uint64_t{64} << 20;
    explicit RasterDiskCache(std::filesystem::path directory, uint64_t limit = kDefaultLimit)
        : dir_(std::move(directory)), limit_(limit) {}
    // $XDG_CACHE_HOME/quartet, else ~/.cache/quartet; none when neither can be told.
    static std::optional<std::filesystem::path> DefaultDirectory();

    // The file an SVG with these bytes, rasterised `width` pixels wide, is kept in.
    std::filesystem::path EntryPath(const std::string& bytes, int width) const;
    // A kept raster whose header is sound, opened for reading its pixels.
    class Reader {
      public:
        int width() const { return static_cast<int>(width_); }
        int height() const { return static_cast<int>(height_); }
        uint32_t format() const { return kFormat; }
        // Reads the pixels into rows `pitch` bytes apart; false when they turn out damaged
        // (what was written is then to be thrown away). Any thread may read, one at a time.
        bool ReadInto(void* pixels, int pitch);

      private:
        friend class RasterDiskCache;
        struct Close {
            void operator()(FILE* f) const { std::fclose(f); }
        };
        std::unique_ptr<FILE, Close> in_;
        uint32_t width_ = 0, height_ = 0;
        uint64_t check_ = 0, expected_ = 0;
    };
    // The kept raster ready to be read, or none when there is none or its header is damaged.
    std::optional<Reader> Open(const std::string& bytes, int width) const;
    // The kept raster, or null when there is none or it is damaged. Safe on several threads.
    SDL_Surface* Load(const std::string& bytes, int width) const;
    // Keeps a raster in kFormat; false (and a problem to report) when it cannot. Then
    // keeps the folder within its limit: the entries used longest ago go first, never the one
    // just written; temporary files a stopped run left behind go once they are an hour old.
    // Only files named as this names its own are ever removed.
    bool Store(const std::string& bytes, int width, SDL_Surface* surface) const;
    // Why the cache could not be written, the first time only; empty otherwise.
    std::string TakeProblem();
    const std::filesystem::path& directory() const { return dir_; }

  private:
    void Problem(const std::string& why) const;
    void KeepWithinLimit(const std::filesystem::path& keep) const;
    std::filesystem::path dir_;
    uint64_t limit_;
    mutable std::mutex trimming_;
    mutable std::mutex mutex_;
    mutable std::string problem_;
    mutable bool reported_ = false;
};

// A 64-bit hash of some bytes, the same on every run and machine.
uint64_t ContentHash(const void* data, size_t size, uint64_t seed = 0);
