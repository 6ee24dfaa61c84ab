// The picture cache on disk: a small header, the rows of pixels, and a hash of both.
#include "raster_disk_cache.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The third form: a hash of the header alone, so no pixel is read before it is known sound.
constexpr char kMagic[8] = {'Q', 'R', 'A', 'S', 'T', 'E', 'R', '3'};
// Entries larger than a 4096 x 4096 raster are not real ones.
constexpr uint64_t kMaxPixels = 4096ull * 4096ull;

struct Header {
    char magic[8];
    uint64_t content;  // hash of the SVG's bytes
    uint32_t bucket, width, height, format;
    uint64_t headerCheck;  // hash of the fields above
    uint64_t check;        // hash of the header above and the pixels
};
static_assert(sizeof(Header) == 48);
static_assert(RasterDiskCache::kFormat == SDL_PIXELFORMAT_ABGR8888);

// The flags every entry is opened with: never through a link, never waiting on a FIFO.
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

std::atomic<uint64_t> temporaries{0};
}  // namespace

uint64_t ContentHash(const void* data, size_t size, uint64_t seed) {
    // FNV-1a over 8-byte words in four lanes (each lane waits only on itself, so a screen of
    // pixels hashes in well under two milliseconds), the lanes folded together, then the tail
    // word by word and byte by byte, with a final mix.
    constexpr uint64_t kPrime = 0x100000001b3ull, kGolden = 0x9e3779b97f4a7c15ull;
    const auto* p = static_cast<const unsigned char*>(data);
    const uint64_t base = 0xcbf29ce484222325ull ^ (seed * kGolden) ^ size;
    uint64_t a = base, b = base ^ kGolden, c = base ^ 0xc2b2ae3d27d4eb4full,
             d = base ^ 0x165667b19e3779f9ull;
    auto word = [](uint64_t& lane, const unsigned char* q) {
        uint64_t w;
        std::memcpy(&w, q, 8);
        lane = (lane ^ w) * kPrime;
        lane ^= lane >> 29;
    };
    size_t i = 0;
    for (; i + 32 <= size; i += 32) {
        word(a, p + i);
        word(b, p + i + 8);
        word(c, p + i + 16);
        word(d, p + i + 24);
    }
    uint64_t h = a;
    for (uint64_t lane : {b, c, d}) h = (h ^ (lane * kGolden)) * kPrime;
    for (; i + 8 <= size; i += 8) word(h, p + i);
    for (; i < size; ++i) h = (h ^ p[i]) * kPrime;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    return h ^ (h >> 33);
}

std::optional<fs::path> RasterDiskCache::DefaultDirectory() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg == '/') return fs::path(xdg) / "quartet";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".cache" / "quartet";
    return std::nullopt;
}

fs::path RasterDiskCache::EntryPath(const std::string& bytes, int width) const {
    char name[48];
    std::snprintf(name, sizeof name, "%016llx-%d.raster",
                  static_cast<unsigned long long>(ContentHash(bytes.data(), bytes.size())), width);
    return dir_ / name;
}

std::optional<RasterDiskCache::Reader> RasterDiskCache::Open(const std::string& bytes,
                                                             int width) const {
    // Only a regular file is ever read or touched: a link or anything else in an entry's place
    // was not written here.
    int fd = ::open(EntryPath(bytes, width).c_str(), O_RDONLY | kOpenFlags);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    FILE* f = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? ::fdopen(fd, "rb") : nullptr;
    if (!f) {
        ::close(fd);
        return std::nullopt;
    }
    Reader r;
    r.in_.reset(f);
    Header h{};
    // Every field is what Store writes, and the header's own hash agrees, before any pixel
    // is read: a damaged size or format never reaches a texture.
    if (std::fread(&h, sizeof h, 1, f) != 1 || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 ||
        h.headerCheck != ContentHash(&h, offsetof(Header, headerCheck)) ||
        h.content != ContentHash(bytes.data(), bytes.size()) ||
        h.bucket != static_cast<uint32_t>(width) || h.width == 0 || h.height == 0 ||
        uint64_t{h.width} * h.height > kMaxPixels || h.format != kFormat ||
        static_cast<uint64_t>(st.st_size) != sizeof h + uint64_t{h.width} * h.height * 4)
        return std::nullopt;
    // An entry read is one in use: its time keeps it from being the next to go.
    ::futimens(::fileno(f), nullptr);
    r.width_ = h.width;
    r.height_ = h.height;
    r.check_ = ContentHash(&h, offsetof(Header, check));
    r.expected_ = h.check;
    return r;
}

bool RasterDiskCache::Reader::ReadInto(void* pixels, int pitch) {
    const size_t row = size_t{width_} * 4;
    if (!pixels || pitch < 0 || static_cast<size_t>(pitch) < row) return false;
    uint64_t check = check_;
    for (uint32_t y = 0; y < height_; ++y) {
        char* dst = static_cast<char*>(pixels) + size_t{y} * static_cast<size_t>(pitch);
        if (std::fread(dst, 1, row, in_.get()) != row) return false;
        check = ContentHash(dst, row, check);
    }
    // Nothing may follow the pixels: a longer file is not one this wrote.
    return check == expected_ && std::fgetc(in_.get()) == EOF;
}

SDL_Surface* RasterDiskCache::Load(const std::string& bytes, int width) const {
    std::optional<Reader> r = Open(bytes, width);
    if (!r) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, r->width(), r->height(), 32, r->format());
    if (s && !r->ReadInto(s->pixels, s->pitch)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool RasterDiskCache::Store(const std::string& bytes, int width, SDL_Surface* surface) const {
    if (!surface || surface->format->format != kFormat || SDL_MUSTLOCK(surface)) return false;
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.content = ContentHash(bytes.data(), bytes.size());
    h.bucket = static_cast<uint32_t>(width);
    h.width = static_cast<uint32_t>(surface->w);
    h.height = static_cast<uint32_t>(surface->h);
    h.format = kFormat;
    h.headerCheck = ContentHash(&h, offsetof(Header, headerCheck));
    const size_t row = size_t{h.width} * 4;
    uint64_t check = ContentHash(&h, offsetof(Header, check));
    for (uint32_t y = 0; y < h.height; ++y)
        check = ContentHash(static_cast<const char*>(surface->pixels) + size_t{y} * surface->pitch,
                            row, check);
    h.check = check;

    std::error_code ec;
    fs::create_directories(dir_, ec);
    const fs::path final = EntryPath(bytes, width);
    // A name of its own per writer, so threads and other runs never write into one file.
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%llx-%llu.tmp",
                  static_cast<unsigned long long>(SDL_GetPerformanceCounter()),
                  static_cast<unsigned long long>(temporaries++));
    fs::path temp = final;
    temp += suffix;
    // Made exclusively: a name already there, a planted link among them, is never written.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | kOpenFlags, 0644);
    FILE* out = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    bool ok = out && std::fwrite(&h, sizeof h, 1, out) == 1;
    for (uint32_t y = 0; ok && y < h.height; ++y)
        ok = std::fwrite(static_cast<const char*>(surface->pixels) + size_t{y} * surface->pitch, 1,
                         row, out) == row;
    if (out ? std::fclose(out) != 0 : (fd >= 0 && ::close(fd) != 0)) ok = false;
    if (!ok) {
        if (fd >= 0) fs::remove(temp, ec);
        Problem("cannot write in " + dir_.string());
        return false;
    }
    fs::rename(temp, final, ec);
    if (ec) {
        fs::remove(temp, ec);
        Problem("cannot write in " + dir_.string());
        return false;
    }
    KeepWithinLimit(final);
    return true;
}

namespace {
// "<16 hex digits>-<width>.raster", optionally followed by a writer's ".<id>.tmp".
bool OurName(const std::string& name, bool& temporary) {
    size_t dash = name.find('-');
    if (dash != 16 || name.find_first_not_of("0123456789abcdef") != 16) return false;
    size_t dot = name.find(".raster", dash);
    if (dot == std::string::npos || dot == dash + 1 ||
        name.find_first_not_of("0123456789", dash + 1) != dot)
        return false;
    std::string rest = name.substr(dot + 7);
    temporary = !rest.empty();
    return rest.empty() || (rest.size() > 5 && rest[0] == '.' && rest.ends_with(".tmp"));
}
}  // namespace

void RasterDiskCache::KeepWithinLimit(const fs::path& keep) const {
    std::lock_guard<std::mutex> lock(trimming_);
    struct File {
        fs::path path;
        fs::file_time_type time;
        uint64_t size;
    };
    std::vector<File> entries;
    uint64_t total = 0;
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        bool temporary = false;
        if (!OurName(it->path().filename().string(), temporary)) continue;
        std::error_code e;
        if (!fs::is_regular_file(it->symlink_status(e))) continue;  // a link is not ours
        File f{it->path(), it->last_write_time(e), it->file_size(e)};
        if (e) continue;
        if (temporary) {
            if (now - f.time > std::chrono::hours(1)) fs::remove(f.path, e);
            continue;
        }
        total += f.size;
        entries.push_back(std::move(f));
    }
    if (total <= limit_) return;
    std::sort(entries.begin(), entries.end(),
              [](const File& a, const File& b) { return a.time < b.time; });
    for (const File& f : entries) {
        if (total <= limit_) break;
        if (f.path == keep) continue;
        std::error_code e;
        if (fs::remove(f.path, e)) total -= f.size;
    }
}

void RasterDiskCache::Problem(const std::string& why) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (problem_.empty()) problem_ = why;
}

std::string RasterDiskCache::TakeProblem() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (reported_ || problem_.empty()) return {};
    reported_ = true;
    return problem_;
}
