// SDL2_mixer behind the mixer contract, on SDL's dummy audio driver, and the silent mixer left
// when the library cannot be loaded.
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/log.h"
#include "platform/resource_store.h"
#include "platform/sdl/sdl_mixer.h"
#include "platform/sdl/sdl_system.h"

TEST(SdlMixer, PlaysStopsAndReportsMissingClipsOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSystem sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    Log log;
    ResourceStore resources(QUARTET_TEST_RESOURCES, log);
    SdlMixer mixer;
    ASSERT_TRUE(mixer.Open()) << mixer.error();
    mixer.Attach(resources, log);

    int a = mixer.OpenChannel(), b = mixer.OpenChannel();
    EXPECT_NE(a, b);
    mixer.Play(a, SoundClip{"examples/tap"}, 0.5f, /*loop=*/true);
    EXPECT_TRUE(mixer.IsPlaying(a));
    EXPECT_FALSE(mixer.IsPlaying(b));
    mixer.Stop(a);
    EXPECT_FALSE(mixer.IsPlaying(a));

    mixer.Play(b, SoundClip{"no/such/clip"}, 1, false);
    mixer.Play(b, SoundClip{"no/such/clip"}, 1, false);
    EXPECT_FALSE(mixer.IsPlaying(b));
    EXPECT_EQ(log.TakeLines().size(), 1u);

    // A closed channel is handed out again and plays nothing left over.
    mixer.Play(a, SoundClip{"examples/tap"}, 1, true);
    mixer.CloseChannel(a);
    int c = mixer.OpenChannel();
    EXPECT_EQ(c, a);
    EXPECT_FALSE(mixer.IsPlaying(c));
    for (int i = 0; i < 40; ++i) EXPECT_GE(mixer.OpenChannel(), 0);  // grows past the first 16
}

TEST(SdlMixer, WithoutTheLibraryItFailsToOpenAndStaysSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSystem sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    Log log;
    ResourceStore resources(QUARTET_TEST_RESOURCES, log);
    SdlMixer mixer("libquartet-no-such-mixer.so.0");
    EXPECT_FALSE(mixer.Open());
    EXPECT_NE(mixer.error().find("libquartet-no-such-mixer.so.0"), std::string::npos)
        << mixer.error();
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));  // nothing half-opened
    mixer.Attach(resources, log);

    // Channels are still handed out; playing on them does nothing.
    int a = mixer.OpenChannel();
    EXPECT_GE(a, 0);
    mixer.Play(a, SoundClip{"examples/tap"}, 1, true);
    EXPECT_FALSE(mixer.IsPlaying(a));
    mixer.SetVolume(a, 0.5f);
    mixer.Stop(a);
    mixer.CloseChannel(a);
    EXPECT_TRUE(log.TakeLines().empty());
}
