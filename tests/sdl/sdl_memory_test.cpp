// SDL's memory functions with large blocks on huge pages: every kind of call keeps its contents
// and frees what it should, large and small, and blocks made before they were installed (by the
// C library) are still freed by the C library.
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/sdl/sdl_memory.h"

namespace {
constexpr size_t kMiB = size_t{1} << 20;

bool Holds(const void* p, size_t size, unsigned char value) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < size; i += 4093)
        if (b[i] != value) return false;
    return b[size - 1] == value;
}

TEST(SdlMemory, LargeAndSmallBlocksKeepTheirContentsThroughEveryCall) {
    UseLargePagesForSdl();
    UseLargePagesForSdl();           // once is what counts
    void* before = std::malloc(64);  // as SDL's own blocks from before are
    SDL_free(before);

    struct Case {
        const char* what;
        size_t from, to;
    } cases[] = {
        {"small to small", 100, 200},
        {"small to large", 1000, 9 * kMiB},
        {"large to larger", 5 * kMiB, 12 * kMiB},
        {"large to smaller", 12 * kMiB, 5 * kMiB},
        {"large to small", 6 * kMiB, 300},
        {"large, same size", 4 * kMiB, 4 * kMiB},
    };
    for (const Case& c : cases) {
        auto* p = static_cast<unsigned char*>(SDL_malloc(c.from));
        ASSERT_NE(p, nullptr) << c.what;
        std::memset(p, 0x5A, c.from);
        p = static_cast<unsigned char*>(SDL_realloc(p, c.to));
        ASSERT_NE(p, nullptr) << c.what;
        EXPECT_TRUE(Holds(p, std::min(c.from, c.to), 0x5A)) << c.what;
        std::memset(p, 0x33, c.to);  // all of it is writable
        SDL_free(p);
    }
    auto* zeroed = static_cast<unsigned char*>(SDL_calloc(3, 2 * kMiB));
    ASSERT_NE(zeroed, nullptr);
    EXPECT_TRUE(Holds(zeroed, 6 * kMiB, 0));
    SDL_free(zeroed);
    EXPECT_EQ(SDL_calloc(SIZE_MAX / 2, 4), nullptr);  // a count times size that overflows
    SDL_free(nullptr);

    // A screen-sized surface, as the renderer makes them.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Holds(s->pixels, size_t(s->pitch) * s->h, 0));
    SDL_FillRect(s, nullptr, 0xFFFFFFFF);
    SDL_FreeSurface(s);
}
}  // namespace
