// Rasterising SVGs ahead, side by side, changes nothing a drawing sees: the same textures at
// the same sizes, pixel for pixel, and the same log lines, for pictures whose shape is learnt on
// the way, a picture asked for at two sizes, bitmaps and missing files. (No unparseable SVG:
// SDL2_image 2.6 leaks the parsed image when it rejects one.)
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/resource_store.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/sdl_system.h"

namespace fs = std::filesystem;

namespace {
std::string Svg(int w, int h, const char* fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "\"><circle cx=\"" + std::to_string(w / 2) + "\" cy=\"" +
           std::to_string(h / 2) + "\" r=\"" + std::to_string(std::min(w, h) / 2) + "\" fill=\"" +
           fill + "\"/></svg>";
}

// What one cache gives for the requests, asked one after the other as a drawing would.
struct Outcome {
    std::vector<std::string> sizes;  // "WxH" of each answer, "none" for no picture
    std::vector<std::vector<Uint8>> pixels;
    std::vector<std::string> log;
    uint64_t created = 0;
};

class PicturePrefetch : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sdl_.ok()) << sdl_.error();
        root_ = fs::temp_directory_path() / ("quartet_prefetch_" + std::to_string(getpid()));
        fs::create_directories(root_ / "p");
        auto write = [&](const char* name, const std::string& text) {
            std::ofstream(root_ / "p" / name) << text;
        };
        write("wide.svg", Svg(200, 50, "#FF6B6B"));
        write("tall.svg", Svg(50, 200, "#4ECDC4"));
        write("square.svg", Svg(64, 64, "#FFC857"));
        fs::copy_file(fs::path(QUARTET_TEST_RESOURCES) / "examples/tile.png", root_ / "p/tile.png");
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(target_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (target_) SDL_FreeSurface(target_);
        fs::remove_all(root_);
    }

    Outcome Ask(const std::vector<PictureCache::Request>& requests, bool ahead) {
        Outcome out;
        Log log;
        ResourceStore resources(root_, log);
        PictureCache cache(renderer_, resources, log);
        if (ahead) cache.Prefetch(requests);
        for (const auto& r : requests) {
            const PictureCache::Entry* e = cache.Get(r.name, r.pixelWidth, r.pixelHeight, 1);
            out.sizes.push_back(e ? std::to_string(e->width) + "x" + std::to_string(e->height)
                                  : "none");
            out.pixels.push_back(e ? Pixels(*e) : std::vector<Uint8>{});
        }
        cache.DropPrefetched();
        out.log = log.TakeLines();
        out.created = cache.created();
        return out;
    }

    // The texture drawn unscaled onto a cleared picture.
    std::vector<Uint8> Pixels(const PictureCache::Entry& e) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_Rect dst{0, 0, std::min(e.width, 1024), std::min(e.height, 1024)};
        SDL_RenderCopy(renderer_, e.texture, nullptr, &dst);
        SDL_RenderFlush(renderer_);
        auto* p = static_cast<Uint8*>(target_->pixels);
        return {p, p + static_cast<size_t>(target_->pitch) * target_->h};
    }

    SdlSystem sdl_{false};
    fs::path root_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};
}  // namespace

TEST_F(PicturePrefetch, GivesWhatLoadingOneByOneGives) {
    const std::vector<PictureCache::Request> requests{
        {"p/wide", 300, 80},
        {"p/tall", 100, 800},   // its shape asks for a wider rasterising than its width
        {"p/square", 40, 300},  // the same, from a square drawn tall
        {"p/missing", 10, 10},  // no such file
        {"p/tile", 96, 64},     // a bitmap
        {"p/wide", 620, 160},   // the same picture again, larger
        {"p/missing", 20, 20},  // reported once
    };
    Outcome plain = Ask(requests, false);
    Outcome ahead = Ask(requests, true);
    EXPECT_EQ(ahead.sizes, plain.sizes);
    EXPECT_EQ(ahead.log, plain.log);
    EXPECT_EQ(ahead.created, plain.created);
    ASSERT_EQ(ahead.pixels.size(), plain.pixels.size());
    for (size_t i = 0; i < plain.pixels.size(); ++i)
        EXPECT_TRUE(ahead.pixels[i] == plain.pixels[i]) << requests[i].name;

    // The cases above are what they claim to be.
    EXPECT_EQ(plain.sizes[3], "none");
    EXPECT_EQ(plain.log.size(), 1u);
    // Tall drawn 100 wide: rasterised for its 800 of height, not the ~108 its width asks for.
    EXPECT_GT(std::stoi(plain.sizes[1]), 200) << plain.sizes[1];
}

TEST_F(PicturePrefetch, RasterisesAheadWhatTheFirstDrawingAsksFor) {
    const std::vector<PictureCache::Request> requests{
        {"p/wide", 300, 80}, {"p/tall", 100, 800}, {"p/square", 40, 300}};
    Outcome plain = Ask(requests, false);
    // With the files gone after Prefetch, only what it made can answer, at the right sizes.
    Log log;
    ResourceStore resources(root_, log);
    PictureCache cache(renderer_, resources, log);
    cache.Prefetch(requests);
    for (const char* f : {"wide.svg", "tall.svg", "square.svg"}) fs::remove(root_ / "p" / f);
    for (size_t i = 0; i < requests.size(); ++i) {
        const auto& r = requests[i];
        const PictureCache::Entry* e = cache.Get(r.name, r.pixelWidth, r.pixelHeight, 1);
        ASSERT_NE(e, nullptr) << r.name;
        EXPECT_EQ(std::to_string(e->width) + "x" + std::to_string(e->height), plain.sizes[i]);
        EXPECT_TRUE(Pixels(*e) == plain.pixels[i]) << r.name;
    }
    EXPECT_TRUE(log.TakeLines().empty());
}
