// Pictures kept on disk between runs: what is stored comes back pixel for pixel under a name
// of its content and width; damaged, foreign or mismatched entries are ignored and written
// again; the folder stays within its limit; a cache that cannot be written says so once; and
// the picture cache really draws from a kept entry.
#include <SDL2/SDL.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/resource_store.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/raster_disk_cache.h"
#include "platform/sdl/sdl_system.h"
#include "sdl_fixture.h"

namespace fs = std::filesystem;

namespace {
const std::string kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"32\" viewBox=\"0 0 64 32\">"
    "<rect width=\"64\" height=\"32\" fill=\"#3366CC\"/></svg>";

SDL_Surface* Pattern(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                static_cast<Uint32>(x * 2654435761u ^ y * 40503u);
    return s;
}

class RasterDiskCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("quartet_rastercache_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(RasterDiskCacheTest, KeptRasterComesBackOnlyForItsContentAndWidth) {
    RasterDiskCache cache(dir_ / "quartet");  // made when first written
    SDL_Surface* s = Pattern(37, 11);         // rows with padding to the pitch of neither side
    EXPECT_EQ(cache.Load(kSvg, 37), nullptr);
    ASSERT_TRUE(cache.Store(kSvg, 37, s));
    SDL_Surface* back = cache.Load(kSvg, 37);
    EXPECT_TRUE(SamePixels(s, back));
    EXPECT_EQ(cache.Load(kSvg, 38), nullptr);
    EXPECT_EQ(cache.Load(kSvg + " ", 37), nullptr);
    EXPECT_NE(cache.EntryPath(kSvg, 37), cache.EntryPath(kSvg + " ", 37));
    EXPECT_EQ(cache.TakeProblem(), "");
    // Nothing left behind under a temporary name.
    int files = 0;
    for (auto& e : fs::directory_iterator(dir_ / "quartet")) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
    SDL_FreeSurface(back);
    SDL_FreeSurface(s);
}

TEST_F(RasterDiskCacheTest, DamagedEntriesAreIgnoredAndRebuilt) {
    RasterDiskCache cache(dir_);
    SDL_Surface* s = Pattern(16, 8);
    const fs::path entry = cache.EntryPath(kSvg, 16);
    struct Damage {
        const char* what;
        void (*apply)(const fs::path&);
    } damages[] = {
        {"cut short", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 5); }},
        {"header only", [](const fs::path& p) { fs::resize_file(p, 48); }},
        {"empty", [](const fs::path& p) { fs::resize_file(p, 0); }},
        {"longer",
         [](const fs::path& p) { std::ofstream(p, std::ios::app | std::ios::binary) << 'x'; }},
        {"a pixel changed",
         [](const fs::path& p) {
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(100);
             f.put('\x5a');
         }},
        {"width changed",
         [](const fs::path& p) {
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(20);  // the raster's width, after the magic, content hash and bucket
             f.put('\x08');
         }},
        {"not ours", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "PNG junk"; }},
    };
    for (const Damage& d : damages) {
        ASSERT_TRUE(cache.Store(kSvg, 16, s)) << d.what;
        EXPECT_EQ(fs::file_size(entry), 48u + 16 * 8 * 4) << d.what;
        d.apply(entry);
        EXPECT_EQ(cache.Load(kSvg, 16), nullptr) << d.what;
        ASSERT_TRUE(cache.Store(kSvg, 16, s)) << d.what;  // written again over the damage
        SDL_Surface* back = cache.Load(kSvg, 16);
        EXPECT_TRUE(SamePixels(s, back)) << d.what;
        SDL_FreeSurface(back);
    }
    SDL_FreeSurface(s);
}

// One bit of the header flipped, anywhere (a pixel format of 32 bits with 5 bytes a pixel, a
// height one row short): the entry is never opened for its pixels, or, where the bit is in the
// pixels' hash, its pixels are refused.
TEST_F(RasterDiskCacheTest, EveryBitOfTheHeaderIsChecked) {
    RasterDiskCache cache(dir_);
    SDL_Surface* s = Pattern(16, 8);
    const fs::path entry = cache.EntryPath(kSvg, 16);
    for (int byte = 0; byte < 48; ++byte) {
        for (int bit : {0, 3, 7}) {
            ASSERT_TRUE(cache.Store(kSvg, 16, s));
            {
                std::fstream f(entry, std::ios::in | std::ios::out | std::ios::binary);
                f.seekg(byte);
                char c = static_cast<char>(f.get() ^ (1 << bit));
                f.seekp(byte);
                f.put(c);
            }
            // The last eight bytes are the hash of the pixels, found wrong once they are read.
            if (byte < 40)
                EXPECT_FALSE(cache.Open(kSvg, 16)) << "byte " << byte << " bit " << bit;
            else
                EXPECT_EQ(cache.Load(kSvg, 16), nullptr) << "byte " << byte << " bit " << bit;
        }
    }
    SDL_FreeSurface(s);
}

// An entry that is a link is neither read nor touched, nor is what it points to; trimming
// passes it by.
TEST_F(RasterDiskCacheTest, LinksInTheFolderAreNeverFollowed) {
    SDL_Surface* s = Pattern(16, 8);
    RasterDiskCache cache(dir_ / "cache", 1);
    RasterDiskCache elsewhere(dir_ / "outside");
    ASSERT_TRUE(elsewhere.Store(kSvg, 16, s));
    const fs::path target = elsewhere.EntryPath(kSvg, 16);
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    fs::last_write_time(target, past);
    fs::create_directories(dir_ / "cache");
    fs::create_symlink(target, cache.EntryPath(kSvg, 16));
    fs::create_symlink(target, cache.EntryPath(kSvg, 17));
    EXPECT_FALSE(cache.Open(kSvg, 16));
    EXPECT_EQ(cache.Load(kSvg, 16), nullptr);
    EXPECT_EQ(fs::last_write_time(target), past);
    ASSERT_TRUE(cache.Store(kSvg, 18, s));  // over its limit of one byte: trims
    EXPECT_TRUE(fs::is_symlink(cache.EntryPath(kSvg, 17))) << "not ours to remove";
    EXPECT_EQ(fs::last_write_time(target), past);
    ASSERT_TRUE(cache.Store(kSvg, 16, s));  // a new entry takes the link's name, not its target
    EXPECT_FALSE(fs::is_symlink(cache.EntryPath(kSvg, 16)));
    EXPECT_EQ(fs::last_write_time(target), past);
    SDL_FreeSurface(s);
}

// Past its limit the folder loses the entries used longest ago, never the one just written nor
// anything it did not name itself; a stopped writer's temporary file goes once it is old.
TEST_F(RasterDiskCacheTest, FolderIsKeptWithinItsLimit) {
    SDL_Surface* s = Pattern(16, 8);
    const uint64_t entry = 48 + 16 * 8 * 4;
    RasterDiskCache cache(dir_, 3 * entry);
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(3);
    auto store = [&](int width, int minutes) {
        ASSERT_TRUE(cache.Store(kSvg, width, s));
        fs::last_write_time(cache.EntryPath(kSvg, width), past + std::chrono::minutes(minutes));
    };
    store(10, 0);
    store(11, 1);
    store(12, 2);
    const fs::path foreign = dir_ / "notes.txt";
    std::ofstream(foreign) << std::string(10000, 'x');
    fs::path stale = cache.EntryPath(kSvg, 99), fresh = stale;
    stale += ".1a-0.tmp";
    fresh += ".1b-1.tmp";
    std::ofstream(stale) << "half";
    std::ofstream(fresh) << "half";
    fs::last_write_time(stale, past);
    for (int w : {10, 11, 12}) EXPECT_TRUE(fs::exists(cache.EntryPath(kSvg, w))) << w;

    SDL_Surface* used = cache.Load(kSvg, 10);  // now the most recently used
    ASSERT_NE(used, nullptr);
    SDL_FreeSurface(used);
    ASSERT_TRUE(cache.Store(kSvg, 13, s));
    EXPECT_TRUE(fs::exists(cache.EntryPath(kSvg, 10)));
    EXPECT_FALSE(fs::exists(cache.EntryPath(kSvg, 11)));  // the oldest goes
    EXPECT_TRUE(fs::exists(cache.EntryPath(kSvg, 12)));
    EXPECT_TRUE(fs::exists(cache.EntryPath(kSvg, 13)));
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));

    // A limit smaller than one entry still keeps the entry just written.
    RasterDiskCache tiny(dir_, 1);
    ASSERT_TRUE(tiny.Store(kSvg, 14, s));
    EXPECT_TRUE(fs::exists(tiny.EntryPath(kSvg, 14)));
    for (int w : {10, 12, 13}) EXPECT_FALSE(fs::exists(tiny.EntryPath(kSvg, w))) << w;
    SDL_FreeSurface(s);
}

TEST_F(RasterDiskCacheTest, UnwritableCacheSaysSoOnce) {
    std::ofstream(dir_.string()) << "a file where the folder should be";
    RasterDiskCache cache(dir_ / "quartet");
    SDL_Surface* s = Pattern(8, 8);
    EXPECT_FALSE(cache.Store(kSvg, 8, s));
    EXPECT_FALSE(cache.Store(kSvg, 9, s));
    EXPECT_EQ(cache.Load(kSvg, 8), nullptr);
    EXPECT_NE(cache.TakeProblem(), "");
    EXPECT_EQ(cache.TakeProblem(), "");
    SDL_FreeSurface(s);
    fs::remove(dir_);
}

TEST(RasterDiskCacheDirectory, FollowsXdgThenHome) {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    std::string oldXdg = xdg ? xdg : "", oldHome = home ? home : "";
    setenv("XDG_CACHE_HOME", "/x/cache", 1);
    setenv("HOME", "/h", 1);
    EXPECT_EQ(RasterDiskCache::DefaultDirectory(), fs::path("/x/cache/quartet"));
    setenv("XDG_CACHE_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
    EXPECT_EQ(RasterDiskCache::DefaultDirectory(), fs::path("/h/.cache/quartet"));
    unsetenv("XDG_CACHE_HOME");
    unsetenv("HOME");
    EXPECT_EQ(RasterDiskCache::DefaultDirectory(), std::nullopt);
    if (xdg) setenv("XDG_CACHE_HOME", oldXdg.c_str(), 1);
    if (home) setenv("HOME", oldHome.c_str(), 1);
}

// The picture cache takes a kept entry instead of rasterising, and rasterises and keeps again
// when the entry is damaged; alone, and when it is read ahead with another picture.
TEST_F(RasterDiskCacheTest, PicturesAreDrawnFromKeptEntries) {
    SdlSystem sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    fs::create_directories(dir_ / "res" / "p");
    std::ofstream(dir_ / "res" / "p" / "blue.svg") << kSvg;
    std::ofstream(dir_ / "res" / "p" / "other.svg") << kSvg + " ";
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    const int width = SvgBucket(64, 64);
    for (bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "read ahead" : "alone");
        RasterDiskCache disk(dir_ / (ahead ? "ahead" : "alone"));
        // The middle pixel of the picture as drawn by a fresh picture cache, as 0xRRGGBB.
        auto drawn = [&] {
            Log log;
            ResourceStore resources(dir_ / "res", log);
            PictureCache pictures(renderer, resources, log);
            pictures.KeepOnDisk(&disk);
            if (ahead) pictures.Prefetch({{"p/blue", 64, 32}, {"p/other", 64, 32}});
            const PictureCache::Entry* e = pictures.Get("p/blue", 64, 32, 1);
            if (!e) return Uint32{0};
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_Rect dst{0, 0, e->width, e->height};
            SDL_RenderCopy(renderer, e->texture, nullptr, &dst);
            SDL_RenderFlush(renderer);
            return static_cast<Uint32*>(
                       target->pixels)[(e->height / 2) * target->pitch / 4 + e->width / 2] &
                   0xFFFFFF;
        };
        EXPECT_EQ(drawn(), 0x3366CCu);
        SDL_Surface* kept = disk.Load(kSvg, width);
        ASSERT_NE(kept, nullptr);
        SDL_FillRect(kept, nullptr, SDL_MapRGBA(kept->format, 0x11, 0xAA, 0x22, 0xFF));
        ASSERT_TRUE(disk.Store(kSvg, width, kept));
        EXPECT_EQ(drawn(), 0x11AA22u);  // taken from disk, not rasterised
        // Cut inside the pixels: the header reads, the pixels are found short while being read.
        // A bit of the pixel format flipped: the header is refused before a texture is made
        // (it once made a texture of that format and crashed converting from it). Either way
        // the picture is rasterised and its entry written again, sound.
        for (int damage = 0; damage < 2; ++damage) {
            ASSERT_TRUE(disk.Store(kSvg, width, kept));
            const fs::path entry = disk.EntryPath(kSvg, width);
            if (damage == 0) {
                fs::resize_file(entry, 64);
            } else {
                std::fstream f(entry, std::ios::in | std::ios::out | std::ios::binary);
                f.seekp(28);  // the format's byte of bytes per pixel: 4 becomes 5
                f.put('\x05');
            }
            EXPECT_EQ(drawn(), 0x3366CCu) << damage;
            SDL_Surface* again = disk.Load(kSvg, width);
            EXPECT_NE(again, nullptr) << damage;
            SDL_FreeSurface(again);
        }
        SDL_FreeSurface(kept);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// A large picture rasterised for the first time is kept, then read back into its texture: it
// draws as rasterised, from the software renderer and from a kept entry alike.
TEST_F(RasterDiskCacheTest, LargePicturesAreReadBackIntoTheirTexture) {
    SdlSystem sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    const std::string big =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1024\" height=\"512\">"
        "<rect width=\"1024\" height=\"256\" fill=\"#3366CC\"/>"
        "<rect y=\"256\" width=\"1024\" height=\"256\" fill=\"#CC6633\"/></svg>";
    fs::create_directories(dir_ / "res" / "p");
    std::ofstream(dir_ / "res" / "p" / "big.svg") << big;
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, 1024, 512, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    RasterDiskCache disk(dir_ / "cache");
    for (const char* run : {"first", "later"}) {
        Log log;
        ResourceStore resources(dir_ / "res", log);
        PictureCache pictures(renderer, resources, log);
        pictures.KeepOnDisk(&disk);
        const PictureCache::Entry* e = pictures.Get("p/big", 1024, 512, 1);
        ASSERT_NE(e, nullptr) << run;
        EXPECT_EQ(e->width, 1024) << run;
        EXPECT_EQ(e->height, 512) << run;
        SDL_RenderCopy(renderer, e->texture, nullptr, nullptr);
        SDL_RenderFlush(renderer);
        auto at = [&](int x, int y) {
            return static_cast<Uint32*>(target->pixels)[y * target->pitch / 4 + x] & 0xFFFFFF;
        };
        EXPECT_EQ(at(10, 10), 0x3366CCu) << run;
        EXPECT_EQ(at(1000, 500), 0xCC6633u) << run;
        EXPECT_TRUE(fs::exists(disk.EntryPath(big, 1024))) << run;
        EXPECT_EQ(log.Lines().size(), 0u) << run;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
}  // namespace
