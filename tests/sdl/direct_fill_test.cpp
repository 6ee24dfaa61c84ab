// Fills written straight into the pixels match SDL's software renderer bit for bit: every
// channel value under every alpha, both 32-bit formats, rectangles cut by the edges, and the
// formats left to the renderer.
#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/direct_fill.h"
#include "platform/sdl/sdl_system.h"
#include "sdl_fixture.h"

namespace {
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A surface whose first row runs every byte value in every channel and whose other rows are
// noise, so any channel value meets every alpha.
SurfacePtr Pattern(Uint32 format, int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), SDL_FreeSurface);
    uint32_t seed = 12345;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const uint32_t v = x & 255;
            row[x] = y == 0 ? v * 0x01010101u : seed;
        }
    }
    return s;
}

SurfacePtr Copy(SDL_Surface* s) {
    return SurfacePtr(SDL_DuplicateSurface(s), SDL_FreeSurface);
}

// What SDL's own software renderer makes of the fill.
void RendererFill(SDL_Surface* s, const SDL_Rect* rect, SDL_Color c) {
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    ASSERT_NE(r, nullptr) << SDL_GetError();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r, rect);
    SDL_RenderFlush(r);
    SDL_DestroyRenderer(r);
}

class DirectFillTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(sdl_.ok()) << sdl_.error(); }
    SdlSystem sdl_{false};
};
}  // namespace

TEST_F(DirectFillTest, EveryAlphaOverEveryChannelValueMatchesTheRenderer) {
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SurfacePtr start = Pattern(format, 259, 3);  // 259: rows end off the four-pixel stride
        for (int a = 1; a <= 255; ++a) {
            const SDL_Color c{static_cast<Uint8>(a * 7), 200, static_cast<Uint8>(255 - a),
                              static_cast<Uint8>(a)};
            SurfacePtr want = Copy(start.get()), got = Copy(start.get());
            RendererFill(want.get(), nullptr, c);
            ASSERT_TRUE(BlendFillSurface(got.get(), nullptr, c.r, c.g, c.b, c.a));
            ASSERT_TRUE(SamePixels(want.get(), got.get()))
                << SDL_GetPixelFormatName(format) << " alpha " << a;
        }
    }
}

TEST_F(DirectFillTest, RectanglesAreCutToTheSurfaceAsTheRendererCutsThem) {
    const std::vector<SDL_Rect> rects = {
        {3, 2, 17, 9}, {-5, -4, 12, 10}, {30, 20, 40, 40}, {0, 0, 37, 23},
        {50, 5, 4, 4}, {1, 1, 1, 1},     {-9, 3, 100, 2},
    };
    const SDL_Color colours[] = {{255, 0, 0, 128}, {10, 20, 30, 255}, {250, 250, 250, 3}};
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (const SDL_Rect& rect : rects)
            for (SDL_Color c : colours) {
                SurfacePtr want = Pattern(format, 37, 23), got = Pattern(format, 37, 23);
                RendererFill(want.get(), &rect, c);
                ASSERT_TRUE(BlendFillSurface(got.get(), &rect, c.r, c.g, c.b, c.a));
                EXPECT_TRUE(SamePixels(want.get(), got.get()))
                    << SDL_GetPixelFormatName(format) << " " << rect.x << "," << rect.y << " "
                    << rect.w << "x" << rect.h << " alpha " << int(c.a);
            }
}

TEST_F(DirectFillTest, OtherFormatsGoThroughTheRendererUnchanged) {
    SurfacePtr s = Pattern(SDL_PIXELFORMAT_ABGR8888, 16, 16);
    SurfacePtr before = Copy(s.get());
    EXPECT_FALSE(BlendFillSurface(s.get(), nullptr, 1, 2, 3, 100));
    EXPECT_TRUE(SamePixels(s.get(), before.get()));

    // Through DirectFill the fill still happens, by the renderer, after what it had queued.
    const SDL_Rect under{0, 0, 16, 8}, over{4, 4, 8, 8};
    for (Uint32 format : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888}) {
        SurfacePtr want = Pattern(format, 16, 16), got = Pattern(format, 16, 16);
        RendererFill(want.get(), &under, {0, 0, 255, 255});
        RendererFill(want.get(), &over, {255, 255, 0, 90});
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(got.get());
        ASSERT_NE(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 255, 255);
        SDL_RenderFillRect(r, &under);
        DirectFill fill(r, got.get());
        fill.Fill(&over, 255, 255, 0, 90);
        SDL_RenderFlush(r);
        SDL_DestroyRenderer(r);
        EXPECT_TRUE(SamePixels(want.get(), got.get())) << SDL_GetPixelFormatName(format);
    }
}
