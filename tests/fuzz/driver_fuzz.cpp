// Fuzz target: the driver's command lines against the real scenes. The input's length picks
// the scene to play in; each line is one command. Screenshots go to a scratch folder and
// advances are kept short and resized pictures small, so a run neither writes elsewhere nor
// spends its time waiting or drawing.
#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "app/registry.h"
#include "fuzz_support.h"
#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/sdl/offscreen_target.h"
#include "platform/sdl/sdl_system.h"

namespace {
struct World {
    SdlSystem sdl{false};
    std::unique_ptr<Engine> engine;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<Driver> driver;
    std::vector<std::string> scenes;
    std::filesystem::path scratch = fuzz::Scratch("driver");

    World() {
        engine = MakeHeadlessEngine({QUARTET_FUZZ_RESOURCES, std::nullopt, "English"});
        RegisterAllScenes(engine->scenes());
        scenes = engine->scenes().Names();
        target = std::make_unique<OffscreenTarget>(*engine);
        driver = std::make_unique<Driver>(*engine, *target,
                                          static_cast<RecordingMixer&>(engine->mixer()));
    }
};

// The command as the driver will read it, with what reaches outside the run tamed.
std::string Tame(std::string_view line, const std::filesystem::path& scratch) {
    nlohmann::json c = nlohmann::json::parse(line, nullptr, false);
    if (!c.is_object()) return std::string(line);
    if (c.contains("file")) c["file"] = (scratch / "shot.png").string();
    if (c.contains("seconds") && c["seconds"].is_number() && c["seconds"].get<double>() > 1)
        c["seconds"] = 1;
    for (const char* side : {"width", "height"})
        if (c.contains(side) && c[side].is_number() && c[side].get<double>() > 1024) c[side] = 1024;
    return c.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World w;
    if (size == 0) return 0;
    const std::string& scene = w.scenes[size % w.scenes.size()];
    w.engine->random().Seed(size);
    // A scene is built anew only when another is asked for: building one costs more than
    // most runs of commands.
    if (w.engine->scenes().current() != scene) {
        w.engine->scenes().LoadScene(scene);
        w.engine->Frame(0);
        w.engine->Frame(1.0 / 60.0);
    }
    std::string_view rest = fuzz::Bytes(data, size);
    for (int n = 0; !rest.empty() && n < 32; ++n) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        std::string answer = w.driver->Handle(Tame(line, w.scratch));
        nlohmann::json a = nlohmann::json::parse(answer, nullptr, false);
        if (!a.is_object() || !a.contains("ok")) fuzz::Fail("an answer is not a JSON object");
    }
    w.engine->log().TakeLines();
    static_cast<RecordingMixer&>(w.engine->mixer()).TakePlays();
    return 0;
}
