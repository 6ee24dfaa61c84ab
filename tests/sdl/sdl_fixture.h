// Fixture for backend tests: SDL without video, a headless engine on the shipped resources,
// a scene built by the test, and an offscreen picture of the reference size.
#pragma once

#include <SDL2/SDL.h>

#include <cstring>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/sdl/offscreen_target.h"
#include "platform/sdl/sdl_system.h"

class SdlTest : public ::testing::Test {
  protected:
    using Builder = std::function<void(Engine&, SceneNode&)>;

    void SetUp() override {
        sdl_ = std::make_unique<SdlSystem>(false);
        ASSERT_TRUE(sdl_->ok()) << sdl_->error();
        engine_ = MakeHeadlessEngine({QUARTET_TEST_RESOURCES, std::nullopt, "English"});
    }
    void TearDown() override {
        target_.reset();
        engine_.reset();
        sdl_.reset();
    }

    // Builds the scene, brings it to life and runs one frame, as the program does.
    void Load(Builder build, int width = 1080, int height = 1920) {
        engine_->scenes().Register("Test", std::move(build));
        engine_->scenes().LoadScene("Test");
        engine_->Frame(0);
        engine_->Frame(1.0 / 60);
        target_ = std::make_unique<OffscreenTarget>(*engine_, width, height);
        ASSERT_TRUE(target_->ok()) << target_->error();
    }

    Engine& engine() { return *engine_; }
    OffscreenTarget& target() { return *target_; }

    std::unique_ptr<SdlSystem> sdl_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<OffscreenTarget> target_;
};

// Colours compared in 0..255 steps with a tolerance for blending and filtering.
inline ::testing::AssertionResult Near(Color got, Color want, float tolerance = 6) {
    auto off = [&](float a, float b) { return std::abs(a - b) * 255 > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure() << "got " << got.ToHex() << ", want " << want.ToHex();
    return ::testing::AssertionSuccess();
}

// Whether two 32-bit surfaces of one size and format hold the same pixels, row by row (their
// pitches may differ).
inline bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format)
        return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch,
                        static_cast<char*>(b->pixels) + y * b->pitch, a->w * 4u) != 0)
            return false;
    return true;
}
