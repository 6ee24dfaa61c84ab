// What a frame reuses from earlier ones draws exactly what drawing afresh draws: the picture
// kept under a fade, and textures' copies stretched to the pixels they cover.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/resource_store.h"
#include "platform/sdl/draw_util.h"
#include "platform/sdl/stretch_cache.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/text_label.h"
#include "sdl_fixture.h"

namespace {
constexpr int kW = 540, kH = 960;

// The picture as its PNG file's bytes: the writer is deterministic, so equal bytes are equal
// pixels.
std::string Pixels(OffscreenTarget& t) {
    const std::string file = ::testing::TempDir() + "reuse_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(t.SavePng(file)) << t.error();
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(file.c_str());
    return bytes;
}

void FadedScene(Engine&, SceneNode& root) {
    SceneNode* back = root.AddChild("Back");
    back->Stretch();
    back->AddComponent<Picture>("examples/tile");
    SceneNode* label = root.AddChild("Label");
    label->SetRect(40, 700, 1000, 200);
    label->AddComponent<TextLabel>()->SetText(u"Under the fade");
    SceneNode* fade = root.AddChild("Fade");
    fade->Stretch();
    fade->AddComponent<Picture>()->color = Color{0.1f, 0.2f, 0.6f, 1};
}
}  // namespace

TEST_F(SdlTest, FramesUnderAFadeMatchFreshDrawings) {
    Load(FadedScene, kW, kH);
    auto* fade = engine().FindPath("Fade")->GetComponent<Picture>();
    auto* label = engine().FindPath("Label")->GetComponent<TextLabel>();
    // The fade thins out; halfway the text under it changes, so the kept picture goes stale.
    for (int step = 0; step < 12; ++step) {
        fade->color.a = 1.0f - step / 12.0f;
        if (step == 6) label->SetText(u"Changed under it");
        engine().Frame(1.0 / 60);
        target().DrawIfChanged();
        OffscreenTarget fresh(engine(), kW, kH);
        ASSERT_TRUE(fresh.ok());
        ASSERT_TRUE(Pixels(target()) == Pixels(fresh)) << "step " << step;
    }
    // Kept after the second sight of each picture below: steps 2-5 and 8-11.
    EXPECT_EQ(target().scene().backdropsReused(), 8u);
}

TEST_F(SdlTest, StretchedCopiesBlendAsTheRendererStretches) {
    SDL_Surface* want = SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* got = SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(want && got);
    SDL_Renderer* plain = SDL_CreateSoftwareRenderer(want);
    SDL_Renderer* copying = SDL_CreateSoftwareRenderer(got);
    ASSERT_TRUE(plain && copying);
    const std::string file = engine().resources().Locate("examples/tile", {".png"})->string();
    SDL_Surface* tile = IMG_Load(file.c_str());  // 96x64, partly see-through edges when scaled
    ASSERT_NE(tile, nullptr) << IMG_GetError();
    SDL_Texture* a = SDL_CreateTextureFromSurface(plain, tile);
    SDL_Texture* b = SDL_CreateTextureFromSurface(copying, tile);
    for (SDL_Texture* t : {a, b}) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    StretchCache stretched(copying);
    struct Case {
        Rect local;
        Color tint;
    };
    // Fractional places and sizes, a tint, a fade, and one hanging over the edges.
    const Case cases[] = {{{3.4f, 5.7f, 120.6f, 40.2f}, Color::White()},
                          {{50, 20, 47.9f, 63.5f}, Color{1, 0.5f, 0.2f, 1}},
                          {{10.5f, 60.25f, 130, 30}, Color{1, 1, 1, 0.4f}},
                          {{-20.3f, 80.6f, 250.2f, 70.7f}, Color{0.3f, 0.9f, 1, 0.7f}}};
    for (SDL_Renderer* r : {plain, copying}) {
        SDL_SetRenderDrawColor(r, 40, 90, 20, 255);
        SDL_RenderClear(r);
        for (const Case& c : cases)
            draw_util::Texture(r, r == plain ? a : b, Affine{}, c.local, c.tint,
                               r == plain ? nullptr : &stretched);
        draw_util::TextureOnto(r, r == plain ? a : b, SDL_Rect{150, 2, 41, 33}, Color::White(),
                               r == plain ? nullptr : &stretched);
        SDL_RenderFlush(r);
    }
    EXPECT_GT(stretched.bytes(), 0u);
    EXPECT_EQ(std::memcmp(want->pixels, got->pixels, size_t(want->pitch) * want->h), 0);
    stretched.Forget(b);
    EXPECT_EQ(stretched.bytes(), 0u);
    SDL_DestroyTexture(a);
    SDL_DestroyTexture(b);
    SDL_FreeSurface(tile);
    SDL_DestroyRenderer(plain);
    SDL_DestroyRenderer(copying);
    SDL_FreeSurface(want);
    SDL_FreeSurface(got);
}
