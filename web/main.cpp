// quartet in a browser page: the same engine and scenes as the desktop program, on the web
// backend. The page (web/index.html) loads the data and the saved preferences first; the
// address may give the first scene and the seed (?scene=Sudoku&seed=7) as the desktop's
// --scene and --seed do. The page's driver answers the same JSON lines as --driver.
#include <emscripten/emscripten.h>

#include <SDL2/SDL.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "app/driver.h"
#include "app/registry.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/sdl/sdl_mixer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/web/idle_warmup.h"
#include "platform/web/web_device.h"
#include "platform/web/web_window.h"
#include "scenes/games.h"
#include "scenes/ui_kit.h"

extern "C" void quartet_js_frame_time(double ms);

namespace {
// Where the page puts the data and where IndexedDB keeps the preferences.
constexpr const char* kResources = "/resources";
constexpr const char* kPrefs = "/prefs";
// The page mixes sound on its one thread, between frames: the desktop's 1024 samples (23 ms)
// run dry during any longer frame (a panel's first one, a slow phone), and the browser drops
// what the mixer hands over late, cutting clicks short or whole. 4096 (93 ms) outlasts them.
constexpr int kSoundBufferSamples = 4096;

class PageScreen : public DriverScreen {
  public:
    explicit PageScreen(WebWindow& window) : window_(window) {}
    const Letterbox& letterbox() const override { return window_.cssLetterbox(); }
    bool SavePng(const std::string& file, std::string& error) override {
        return window_.SavePng(file, error);
    }

  private:
    WebWindow& window_;
};

// Everything lives as long as the page; main returns while the browser runs the loop.
struct Game {
    std::unique_ptr<SdlSystem> sdl;
    std::unique_ptr<Engine> engine;
    SdlMixer* mixer = nullptr;
    bool soundTried = false;
    std::unique_ptr<WebWindow> window;
    std::unique_ptr<PageScreen> screen;
    std::unique_ptr<Driver> driver;
    std::unique_ptr<IdleWarmup> warmup;
    std::string answer;
};
Game* game = nullptr;

void OpenSound() {
    if (game->soundTried) return;
    game->soundTried = true;
    if (!game->mixer->Open())
        game->engine->log().Write("No sound (" + game->mixer->error() + "): playing without");
}

// Browsers let a page start sound only in answer to the player's touch, click or key. The
// audio device opens in the page's first idle moment, silent until then (the runtime resumes
// it on the first of them); a touch that comes sooner opens it inside the browser's handler
// of that very event.
int OpenSoundOnFirstTouch(void*, SDL_Event* e) {
    if (e->type == SDL_FINGERUP || e->type == SDL_MOUSEBUTTONUP || e->type == SDL_KEYDOWN)
        OpenSound();
    return 0;
}
}  // namespace

// One driver command in, one answer out (valid until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* quartet_driver(const char* line) {
    if (!game || !game->driver) return "{\"ok\":false,\"error\":\"not started\"}";
    game->answer = game->driver->Handle(line);
    return game->answer.c_str();
}

int main() {
    // The runtime starts with a umask that takes every right away, so saved preferences would
    // come back from IndexedDB unreadable; a shell's usual one instead.
    umask(022);
    // The browser's whole language list, not just the first that the runtime puts in LANG.
    if (std::string languages = BrowserLanguages(); !languages.empty())
        setenv("LANGUAGE", languages.c_str(), 1);
    game = new Game;
    game->sdl = std::make_unique<SdlSystem>(/*video=*/true);
    if (!game->sdl->ok()) {
        std::fprintf(stderr, "quartet: cannot start SDL: %s\n", game->sdl->error().c_str());
        return 1;
    }
    Services services;
    services.resourceRoot = kResources;
    services.prefs = std::make_unique<MemoryPreferenceStore>();
    auto mixer = std::make_unique<SdlMixer>(std::string{}, kSoundBufferSamples);
    game->mixer = mixer.get();
    services.mixer = std::move(mixer);
    services.device = std::make_unique<WebDevice>();
    game->engine = std::make_unique<Engine>(std::move(services));
    Engine& engine = *game->engine;
    engine.log().SetEcho(true);
    engine.ReplacePreferences(std::make_unique<WebPreferenceStore>(kPrefs, engine.log()));
    game->mixer->Attach(engine.resources(), engine.log());

    RegisterAllScenes(engine.scenes());
    std::optional<std::string> seed = PageParameter("seed");
    const uint64_t seedValue = seed ? std::strtoull(seed->c_str(), nullptr, 10) : 0;
    engine.random().Seed(seed ? seedValue : std::random_device{}());
    // As on the desktop, the per-thread sources (the Word Search shuffle) follow a given seed
    // too, so a page and the desktop program given one seed deal the same games.
    if (seed) FixThreadRandomSeeds(seedValue);
    std::optional<std::string> scene = PageParameter("scene");
    if (!scene || !engine.scenes().Has(*scene)) scene = "Splash";
    engine.scenes().LoadScene(*scene);
    engine.Frame(0);  // builds the first scene; its creation hooks run

    game->window = std::make_unique<WebWindow>(engine, WebWindowOptions{});
    if (!game->window->ok()) {
        std::fprintf(stderr, "quartet: %s\n", game->window->error().c_str());
        return 1;
    }
    // What changed and was not saved yet (a round's counters) is kept once things settle.
    game->window->onIdle = [&engine] {
        if (engine.prefs().dirty()) engine.prefs().Save();
    };
    // Each engine frame's own time (input, update, draw), for bench/web_figures.
    game->window->onFrame = [start = 0.0](bool begin) mutable {
        if (begin)
            start = emscripten_get_now();
        else
            quartet_js_frame_time(emscripten_get_now() - start);
    };
    // The menu and the games are made ready while the page waits on the player.
    std::vector<std::string> next{"Game"};
    for (const GameEntry& g : Games()) next.push_back(g.scene);
    game->warmup = std::make_unique<IdleWarmup>(
        engine, game->window->renderer(), game->mixer, std::move(next),
        std::vector<std::string>{ui::kClickSound.name, ui::kFadeSound.name}, OpenSound);
    game->window->idleWork = [] { return game->warmup->Step(); };
    game->screen = std::make_unique<PageScreen>(*game->window);
    game->driver = std::make_unique<Driver>(engine, *game->screen, nullptr);
    SDL_AddEventWatch(OpenSoundOnFirstTouch, nullptr);
    game->window->Start();
    return 0;
}
