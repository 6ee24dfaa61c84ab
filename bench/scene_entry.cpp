// How long entering a scene from the menu holds the screen: from the scene change, which
// happens while a fade covers the screen, to the new scene's first drawn frame, and the
// slowest frame while it fades in and its parts arrive. Each game is
// entered from a menu already drawn, with a fresh picture cache: "cold" with no rasters kept
// on disk (the first run after install), "warm" with them kept (every later run). Medians of
// RUNS entries, at each size given (a window's pixels; the reference size is 1080x1920).
// Usage: scene_entry [RUNS] [WIDTHxHEIGHT ...]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/registry.h"
#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/sdl/offscreen_target.h"
#include "platform/sdl/sdl_system.h"
#include "scenes/games.h"

namespace fs = std::filesystem;

namespace {
struct Size {
    int width, height;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The frames that follow the change, while the scene fades in and its parts arrive.
constexpr int kFramesAfter = 40;

struct Entry {
    double first;       // ms from the change to `scene` until its first frame is drawn
    double slowest;     // ms of the slowest of the frames that follow
    uint64_t textures;  // pictures and texts all those frames made
};

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

Entry EnterOnce(Engine& engine, Size size, const std::string& scene) {
    engine.scenes().LoadScene("Game");
    engine.Frame(1.0 / 60);
    // A picture cache of its own, reading hidden pictures at once as the window does.
    OffscreenTarget target(engine, size.width, size.height, /*loadHiddenPictures=*/true);
    target.DrawIfChanged();
    const uint64_t before = target.scene().texturesCreated();
    auto start = std::chrono::steady_clock::now();
    engine.scenes().LoadScene(scene);
    engine.Frame(1.0 / 60);
    target.DrawIfChanged();
    Entry e{Since(start), 0, 0};
    for (int i = 0; i < kFramesAfter; ++i) {
        auto frame = std::chrono::steady_clock::now();
        engine.Frame(1.0 / 60);
        target.DrawIfChanged();
        e.slowest = std::max(e.slowest, Since(frame));
    }
    e.textures = target.scene().texturesCreated() - before;
    return e;
}
}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::vector<Size> sizes;
    for (int i = 2; i < argc; ++i) {
        Size s{};
        if (std::sscanf(argv[i], "%dx%d", &s.width, &s.height) == 2 && s.width > 0 && s.height > 0)
            sizes.push_back(s);
        else
            std::fprintf(stderr, "scene_entry: not a size: %s\n", argv[i]);
    }
    if (sizes.empty()) sizes = {{540, 960}, {1080, 1920}};

    const fs::path cache =
        fs::temp_directory_path() / ("quartet_scene_entry_" + std::to_string(getpid()));
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    SdlSystem sdl(/*video=*/false);
    if (!sdl.ok()) {
        std::fprintf(stderr, "scene_entry: %s\n", sdl.error().c_str());
        return 1;
    }
    Services services;
    services.resourceRoot = QUARTET_BENCH_RESOURCES;
    services.prefs = std::make_unique<MemoryPreferenceStore>();
    services.mixer = std::make_unique<RecordingMixer>(services.resourceRoot / "sounds");
    services.device = std::make_unique<Device>();
    Engine engine(std::move(services));
    RegisterAllScenes(engine.scenes());
    engine.random().Seed(7);

    std::printf(
        "entering a scene from the menu: its first frame, and the slowest of the %d "
        "frames after it; medians of %d, ms\n",
        kFramesAfter, runs);
    std::printf("  %-12s %-10s %11s %13s %11s %13s %9s\n", "scene", "size", "cold first",
                "cold slowest", "warm first", "warm slowest", "textures");
    for (Size size : sizes) {
        for (const GameEntry& game : Games()) {
            if (!engine.scenes().Has(game.scene)) continue;
            std::vector<double> cold, coldSlowest, warm, warmSlowest;
            uint64_t textures = 0;
            for (int r = 0; r < runs; ++r) {
                fs::remove_all(cache);
                Entry c = EnterOnce(engine, size, game.scene);
                Entry w = EnterOnce(engine, size, game.scene);
                cold.push_back(c.first);
                coldSlowest.push_back(c.slowest);
                warm.push_back(w.first);
                warmSlowest.push_back(w.slowest);
                textures = w.textures;
            }
            std::string px = std::to_string(size.width) + "x" + std::to_string(size.height);
            std::printf("  %-12s %-10s %11.1f %13.1f %11.1f %13.1f %9llu\n", game.scene.c_str(),
                        px.c_str(), Median(cold), Median(coldSlowest), Median(warm),
                        Median(warmSlowest), static_cast<unsigned long long>(textures));
        }
    }
    fs::remove_all(cache);
    return 0;
}
