// quartet: the window for players, --screenshot for a picture of a scene, --driver for tests
// and automation. Picks the backend, loads the first scene and runs the loop.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include "driver.h"
#include "examples/examples.h"
#include "options.h"
#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/sdl/offscreen_target.h"
#include "platform/sdl/sdl_mixer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_window.h"
#include "registry.h"

namespace fs = std::filesystem;

namespace {
// Opens links for real in the window; records them in offscreen runs.
class OffscreenDevice : public Device {
  protected:
    bool Launch(const std::string&) override { return true; }
};

fs::path Executable(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path(argv0) : self;
}

// --scene, else the splash, else the first example scene, else the first scene there is.
std::optional<std::string> StartScene(const SceneLoader& loader, const Options& o) {
    if (o.scene) return loader.Has(*o.scene) ? o.scene : std::nullopt;
    if (loader.Has("Splash")) return "Splash";
    for (std::string_view example : kExampleScenes)
        if (loader.Has(std::string(example))) return std::string(example);
    auto names = loader.Names();
    if (!names.empty()) return names.front();
    return std::nullopt;
}

// A screenshot is the whole of its run, and the picture is written: the system takes the
// memory back at once, some milliseconds sooner than taking the scene, the renderer and the
// libraries down piece by piece (nothing is left to save: the preference store writes when
// asked, never at exit). Builds with the address sanitizer tear down as usual, so that their
// leak check covers this path too.
void EndScreenshotRun() {
#if defined(__SANITIZE_ADDRESS__)
    return;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return;
#endif
#endif
    std::cout.flush();
    std::cerr.flush();
    std::_Exit(0);
}

std::string Join(const std::vector<std::string>& names) {
    std::string s;
    for (auto& n : names) s += (s.empty() ? "" : ", ") + n;
    return s;
}

// The services of a run, made before the engine: the log first, since the preference store
// and the recording mixer write to it from their start.
struct RunServices {
    Services services;
    RecordingMixer* recorder = nullptr;  // offscreen runs, and a window without audio
    SdlMixer* sdlMixer = nullptr;        // a window's sound, once it has the engine's resources
    std::string silentReason;            // why a window plays without sound
};

RunServices MakeServices(const Options& o, bool offscreen, const char* argv0) {
    RunServices made;
    Services& services = made.services;
    services.log = std::make_unique<Log>();
    Log& log = *services.log;
    log.SetEcho(true);
    services.resourceRoot =
        o.resources ? fs::path(*o.resources) : ResourceStore::DefaultRoot(Executable(argv0));
    log.Write("Resources from " + services.resourceRoot.string());
    services.prefs = std::make_unique<FilePreferenceStore>(
        o.configDir ? fs::path(*o.configDir) : FilePreferenceStore::DefaultDirectory(), log);
    if (!offscreen) {
        auto mixer = std::make_unique<SdlMixer>();
        if (mixer->Open()) {
            made.sdlMixer = mixer.get();
            services.mixer = std::move(mixer);
        } else {
            made.silentReason = mixer->error();
        }
        services.device = std::make_unique<Device>();
    } else {
        services.device = std::make_unique<OffscreenDevice>();
    }
    if (!services.mixer) {
        // Offscreen runs record what plays; a window without audio plays silent the same way.
        auto mixer = std::make_unique<RecordingMixer>(services.resourceRoot / "sounds");
        mixer->AttachLog(log);
        made.recorder = mixer.get();
        services.mixer = std::move(mixer);
    }
    return made;
}

// --screenshot: the frames asked for, offscreen, then the picture.
int RunScreenshot(Engine& engine, const Options& o) {
    OffscreenTarget target(engine, o.width, o.height);
    if (!target.ok()) {
        std::cerr << "quartet: " << target.error() << "\n";
        return 1;
    }
    for (int i = 0; i < o.frames; ++i) engine.Frame(1.0 / 60.0);
    if (!target.SavePng(*o.screenshot)) {
        std::cerr << "quartet: " << target.error() << "\n";
        return 1;
    }
    EndScreenshotRun();
    return 0;
}

// --driver: JSON commands on stdin, answers on stdout, offscreen on a virtual clock.
int RunDriver(Engine& engine, const Options& o, RecordingMixer& recorder) {
    OffscreenTarget target(engine, o.width, o.height);
    if (!target.ok()) {
        std::cerr << "quartet: " << target.error() << "\n";
        return 1;
    }
    engine.Frame(1.0 / 60.0);  // first-active hooks and layouts, so the first dump is settled
    Driver driver(engine, target, recorder);
    return driver.Run(std::cin, std::cout);
}

// The window for players, until they quit.
int RunWindow(Engine& engine, const Options& o) {
    WindowOptions wo;
    wo.software = o.software;
    wo.stateDirectory = WindowStateFile::DefaultDirectory();
    SdlWindow window(engine, wo);
    if (!window.ok()) {
        std::cerr << "quartet: " << window.error() << "\n";
        return 1;
    }
    engine.log().Write(
        "Drawing with the " + window.rendererName() + " renderer (" + window.rendererWhy() +
        (window.declinedGl().empty()
             ? ")"
             : "; OpenGL here is " + window.declinedGl() + ", drawn in software too)"));
    window.Run();
    engine.prefs().Save();  // a clean quit keeps what changed since the last save
    return 0;
}

int Run(int argc, char** argv) {
    auto parsed = ParseOptions(argc, argv);
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "quartet: " << *problem << "\n\n" << UsageText();
        return 2;
    }
    const Options& o = std::get<Options>(parsed);
    if (o.help) {
        std::cout << UsageText();
        return 0;
    }
    if (o.version) {
        std::cout << "quartet " << OffscreenDevice().AppVersion() << "\n";
        return 0;
    }
    bool offscreen = o.screenshot || o.driver;

#ifdef QUARTET_APP_ID
    const std::string windowClass = QUARTET_APP_ID;
#else
    const std::string windowClass = "quartet";
#endif
    SdlSystem sdl(/*video=*/!offscreen, windowClass);
    if (!sdl.ok()) {
        if (!offscreen) {
            std::cerr << "quartet: no display to open a window on (" << sdl.error() << ").\n"
                      << "Run it on a desktop, or under a virtual display:  xvfb-run " << argv[0]
                      << "\n--screenshot FILE and --driver need no display.\n";
        } else {
            std::cerr << "quartet: cannot start SDL: " << sdl.error() << "\n";
        }
        return 1;
    }

    RunServices made = MakeServices(o, offscreen, argv[0]);
    Engine engine(std::move(made.services));
    if (made.sdlMixer) made.sdlMixer->Attach(engine.resources(), engine.log());
    if (!offscreen && !made.silentReason.empty())
        engine.log().Write("No audio device (" + made.silentReason + "): playing without sound");

    RegisterAllScenes(engine.scenes());
    engine.random().Seed(o.seed ? *o.seed : std::random_device{}());
    // The per-thread sources (the Word Search shuffle) follow a given seed too; else the clock.
    if (o.seed) FixThreadRandomSeeds(*o.seed);
    auto start = StartScene(engine.scenes(), o);
    if (!start) {
        std::cerr << "quartet: " << (o.scene ? "no scene named " + *o.scene : "no scenes")
                  << "; scenes: " << Join(engine.scenes().Names()) << "\n";
        return 2;
    }
    engine.scenes().LoadScene(*start);
    engine.Frame(0);  // builds the first scene; its creation hooks run

    if (o.screenshot) return RunScreenshot(engine, o);
    if (o.driver) return RunDriver(engine, o, *made.recorder);
    return RunWindow(engine, o);
}
}  // namespace

int main(int argc, char** argv) {
    // Anything that escapes is reported as one line rather than an abort without a word.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "quartet: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "quartet: unexpected failure\n";
    }
    return 1;
}
