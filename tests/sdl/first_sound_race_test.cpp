// The first sound of a start set up while picture helper threads make their first surfaces:
// SDL learns the processor's features lazily, and a thread that reads them while another is
// still working them out sees none, so no audio converter is chosen ("No conversion from
// source format to float available"). Each start is a fresh process, so each try here is one.
#include <SDL2/SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_system.h"

extern char** environ;

namespace {
constexpr const char* kChild = "QUARTET_FIRST_SOUND_CHILD";

// One start: SDL up, four helpers making their first surface at once while this thread sets
// up the first sound's conversion. 0 when it could, 1 when it could not.
int OneStart() {
    SdlSystem sdl(false);
    if (!sdl.ok()) return 2;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false}, done{false};
    std::vector<std::thread> helpers;
    for (int i = 0; i < 4; ++i)
        helpers.emplace_back([&] {
            ++ready;
            while (!go) {
            }
            SDL_FreeSurface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888));
        });
    while (ready < 4) {
    }
    go = true;
    int failed = 0;
    std::thread watcher([&] {
        for (auto& t : helpers) t.join();
        done = true;
    });
    // Until the helpers are through, as a sound loaded on any frame of that time would be.
    SDL_AudioCVT cvt;
    do failed |= SDL_BuildAudioCVT(&cvt, AUDIO_S16LSB, 2, 22050, AUDIO_F32SYS, 2, 44100) < 0;
    while (!done);
    watcher.join();
    return failed;
}
}  // namespace

TEST(FirstSound, AlwaysFindsItsConverterWhilePictureHelpersStart) {
    if (std::getenv(kChild)) {
        std::_Exit(OneStart());  // the child's answer is its exit status
    }
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.emplace_back(std::string(kChild) + "=1");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe", filter = "--gtest_filter=FirstSound.*";
    char* argv[] = {self.data(), filter.data(), nullptr};
    int starts = 0, failures = 0;
    for (int i = 0; i < 200; ++i) {
        pid_t pid = 0;
        ASSERT_EQ(::posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, envp.data()), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2) << "SDL did not start";
        ++starts;
        failures += WEXITSTATUS(status) != 0;
    }
    EXPECT_EQ(failures, 0) << "of " << starts << " starts";
}
