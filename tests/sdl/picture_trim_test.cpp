// The picture cache's memory stays bounded: past its limits it drops the pictures the current
// frame does not show, those shown longest ago first, and never one the frame shows.
#include <SDL2/SDL.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
#include "platform/resource_store.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/sdl_system.h"

namespace fs = std::filesystem;

namespace {
TEST(PictureTrim, PicturesShownLongestAgoGoFirstAndShownOnesStay) {
    SdlSystem sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    const fs::path root = fs::temp_directory_path() / ("quartet_trim_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "p");
    for (char c : std::string("abcde"))
        std::ofstream(root / "p" / (std::string(1, c) + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><rect "
               "width=\"64\" height=\"64\" fill=\"#"
            << std::string(6, c) << "\"/></svg>";
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    Log log;
    ResourceStore resources(root, log);
    PictureCache pictures(renderer, resources, log);
    const uint64_t picture = 64 * 64 * 4;

    // Frames 1 to 4 show a, b, c, d in turn; frame 5 shows e and b again.
    uint64_t stamp = 0;
    for (const char* name : {"p/a", "p/b", "p/c", "p/d"}) {
        ASSERT_NE(pictures.Get(name, 64, 64, ++stamp), nullptr) << name;
        pictures.Trim(stamp, 256, 64 * picture);  // well within both limits: all stay
    }
    EXPECT_EQ(pictures.size(), 4u);
    ++stamp;
    pictures.Get("p/e", 64, 64, stamp);
    pictures.Get("p/b", 64, 64, stamp);
    pictures.Trim(stamp, 256, 3 * picture);
    EXPECT_EQ(pictures.size(), 3u);  // a and c went: shown longest ago, not shown now
    const uint64_t made = pictures.created();
    for (const char* kept : {"p/b", "p/d", "p/e"}) pictures.Get(kept, 64, 64, stamp);
    EXPECT_EQ(pictures.created(), made);  // still held, not made again
    pictures.Get("p/a", 64, 64, stamp);
    EXPECT_EQ(pictures.created(), made + 1);

    // A limit below what one frame shows keeps that frame's pictures whole.
    pictures.Trim(stamp, 1, picture);
    EXPECT_EQ(pictures.size(), 4u);
    // The count limit works alike.
    ++stamp;
    pictures.Get("p/c", 64, 64, stamp);
    pictures.Trim(stamp, 2, 64 * picture);
    EXPECT_EQ(pictures.size(), 2u);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    fs::remove_all(root);
}
}  // namespace
