// The window loop's timing rules.
#include <gtest/gtest.h>

#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/picture_cache.h"

using namespace frame_pacing;

TEST(FramePacing, IdleWaitsUntilTheNextTimedCall) {
    EXPECT_EQ(IdleWaitMs(std::nullopt), -1);
    EXPECT_EQ(IdleWaitMs(0.0), 0);
    EXPECT_EQ(IdleWaitMs(1.5), 1500);
    EXPECT_EQ(IdleWaitMs(0.0301), 31);  // never wakes before it is due
    EXPECT_EQ(IdleWaitMs(-2.0), 0);
    EXPECT_GT(IdleWaitMs(1e12), 0);
}

TEST(FramePacing, BusyStepsFollowRealTimeButNeverJump) {
    EXPECT_DOUBLE_EQ(BusyStepSeconds(1.0 / 60), 1.0 / 60);
    EXPECT_DOUBLE_EQ(BusyStepSeconds(5.0), kMaxStep);
    EXPECT_DOUBLE_EQ(BusyStepSeconds(-1.0), 0.0);
}

TEST(FramePacing, IdleCatchUpKeepsTimersOnRealTime) {
    EXPECT_FALSE(CatchUpSeconds(3.0, std::nullopt));
    // Input woke the loop half-way: virtual time moves by what really passed.
    EXPECT_DOUBLE_EQ(*CatchUpSeconds(0.75, 1.5), 0.75);
    // The wait ended at the due time, a millisecond early even: the call is reached.
    EXPECT_GT(*CatchUpSeconds(1.499, 1.5), 1.5);
    EXPECT_DOUBLE_EQ(*CatchUpSeconds(4.0, 1.5), 4.0);
}

TEST(PictureCache, SvgSizesComeInQuarterOctaveSteps) {
    EXPECT_EQ(SvgBucket(0), 16);
    EXPECT_EQ(SvgBucket(16), 16);
    EXPECT_EQ(SvgBucket(17), 20);
    EXPECT_EQ(SvgBucket(64), 64);
    EXPECT_EQ(SvgBucket(65), 77);
    EXPECT_EQ(SvgBucket(1e9f), 4096);
    for (float px = 16; px < 4000; px *= 1.07f) {
        EXPECT_GE(SvgBucket(px), px);
        EXPECT_LT(SvgBucket(px), px * 1.2f + 1);
    }
    // A picture 1080 wide drawn at about its own width is rasterised at exactly that width.
    EXPECT_EQ(SvgBucket(1080, 1080), 1080);
    EXPECT_EQ(SvgBucket(1050, 1080), 1080);
    EXPECT_EQ(SvgBucket(1080.5f, 1080), 1080);  // rounding in the drawing's transform
    EXPECT_EQ(SvgBucket(1090, 1080), 1218);     // too small: the step above
    EXPECT_EQ(SvgBucket(1000, 1080), 1024);     // the step is smaller than the picture
}
