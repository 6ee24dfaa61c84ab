// Driver commands.
#include "driver.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/sdl/key_names.h"
#include "platform/sdl/letterbox.h"
#include "tree_dump.h"

namespace {
using json = nlohmann::json;

// A command that cannot be carried out; its text is the answer's error.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr double kFrame = 1.0 / 60.0;
// Longest single advance, so a typo cannot hang a test for hours of frames.
constexpr double kMaxAdvance = 3600;
// Pointer moves along a path step at most this far (canvas units), so narrow widgets on the
// way are entered too.
constexpr float kMoveStep = 8;
constexpr size_t kMaxLine = 1 << 20;
// How far off the window a pointer coordinate may lie, in window sizes.
constexpr double kOffWindowReach = 4;
// The sides a resized picture may have, as for --size.
constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;

const json& Field(const json& c, const char* name) {
    static const json none;
    auto it = c.find(name);
    return it == c.end() ? none : *it;
}

std::string StringField(const json& c, const char* name) {
    const json& v = Field(c, name);
    if (!v.is_string()) throw CommandError(std::string("\"") + name + "\" must be a string");
    return v.get<std::string>();
}

double NumberField(const json& c, const char* name) {
    const json& v = Field(c, name);
    if (!v.is_number()) throw CommandError(std::string("\"") + name + "\" must be a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) throw CommandError(std::string("\"") + name + "\" must be finite");
    return d;
}

// A side of the picture for resize: a whole number of pixels in the range --size takes.
int PixelSide(const json& c, const char* name) {
    double d = NumberField(c, name);
    if (d != std::floor(d) || d < kMinSide || d > kMaxSide)
        throw CommandError(std::string("\"") + name + "\" must be a whole number from " +
                           std::to_string(kMinSide) + " to " + std::to_string(kMaxSide));
    return static_cast<int>(d);
}

// A pointer coordinate in window pixels. Points may lie off the window (a drag that leaves it),
// but not so far that canvas arithmetic on them stops being exact or finite.
float WindowCoordinate(const json& c, const char* name, int extent) {
    double d = NumberField(c, name);
    double reach = kOffWindowReach * extent;
    if (d < -reach || d > extent + reach)
        throw CommandError(std::string("\"") + name + "\" is far outside the window");
    return static_cast<float>(d);
}

json Ok(json fields = json::object()) {
    fields["ok"] = true;
    return fields;
}

std::string Line(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}
}  // namespace

Driver::~Driver() = default;

std::string Driver::Handle(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    json answer;
    try {
        if (line.size() > kMaxLine) throw CommandError("line too long");
        json command = json::parse(line, nullptr, /*allow_exceptions=*/false);
        if (command.is_discarded()) throw CommandError("malformed JSON");
        if (!command.is_object()) throw CommandError("a command is a JSON object");
        answer = Execute(command);
    } catch (const CommandError& e) {
        answer = {{"ok", false}, {"error", e.what()}};
    } catch (const std::exception& e) {
        answer = {{"ok", false}, {"error", std::string("failed: ") + e.what()}};
    }
    return Line(answer);
}

int Driver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!done_ && std::getline(in, line)) out << Handle(line) << '\n' << std::flush;
    return 0;
}

void Driver::Frame() {
    engine_.Frame(kFrame);
}

Vec2 Driver::Target(const json& c) {
    if (c.contains("path")) {
        std::string path = StringField(c, "path");
        SceneNode* node = engine_.FindPath(path);
        if (!node) throw CommandError("no node at " + path);
        if (!node->activeInHierarchy()) throw CommandError("node is not active: " + path);
        return node->ScreenRect().Center();
    }
    if (c.contains("x") || c.contains("y")) {
        const Letterbox& box = screen_.letterbox();
        Vec2 window{WindowCoordinate(c, "x", box.width), WindowCoordinate(c, "y", box.height)};
        return box.ToCanvas(window);
    }
    throw CommandError("needs \"path\", or \"x\" and \"y\"");
}

std::string Driver::HitPath(Vec2 canvas) {
    SceneNode* hit = engine_.PickWidget(canvas);
    return hit ? Engine::PathOf(*hit) : std::string();
}

json Driver::Pointer(const std::string& kind, const json& c) {
    Vec2 at = Target(c);
    Input& in = engine_.input();
    std::string hit = HitPath(at);
    if (kind == "tap") {
        in.PointerDown(at);
        in.PointerUp(at);
    } else if (kind == "down") {
        in.PointerDown(at);
    } else if (kind == "up") {
        in.PointerUp(at);
    } else {
        Vec2 from = pointer_;
        float dist = std::hypot(at.x - from.x, at.y - from.y);
        // Clamped as a float first: the conversion to int is only defined for values it holds.
        float wanted = std::isfinite(dist) ? std::ceil(dist / kMoveStep) : 1.0f;
        int steps = static_cast<int>(std::clamp(wanted, 1.0f, 4096.0f));
        for (int i = 1; i <= steps; ++i)
            in.PointerMove(from + (at - from) * (static_cast<float>(i) / steps));
    }
    pointer_ = at;
    Frame();
    Vec2 window = screen_.letterbox().ToPixels(at);
    json answer = Ok({{"frames", 1}, {"x", window.x}, {"y", window.y}});
    answer["hit"] = hit.empty() ? json(nullptr) : json(hit);
    return answer;
}

json Driver::Execute(const json& c) {
    std::string cmd =
        c.contains("cmd") ? StringField(c, "cmd") : throw CommandError("missing \"cmd\"");
    if (cmd == "tree") {
        if (c.contains("under")) {
            std::string path = StringField(c, "under");
            SceneNode* node = engine_.FindPath(path);
            if (!node) throw CommandError("no node at " + path);
            return Ok({{"scene", engine_.scenes().current()},
                       {"nodes", DumpSubtree(*node, screen_.letterbox())}});
        }
        return Ok(DumpTree(engine_, screen_.letterbox()));
    }
    if (cmd == "tap" || cmd == "down" || cmd == "move" || cmd == "up") return Pointer(cmd, c);
    if (cmd == "key") {
        std::string key = StringField(c, "key");
        auto name = CanonicalKeyName(key);
        if (!name) throw CommandError("unknown key name: " + key);
        engine_.input().Key(*name);
        Frame();
        return Ok({{"frames", 1}, {"key", *name}});
    }
    if (cmd == "text") {
        engine_.input().Text(StringField(c, "text"));
        Frame();
        return Ok({{"frames", 1}});
    }
    if (cmd == "advance") {
        double s = NumberField(c, "seconds");
        if (s < 0 || s > kMaxAdvance)
            throw CommandError("\"seconds\" must be from 0 to " +
                               std::to_string(static_cast<int>(kMaxAdvance)));
        return Ok({{"frames", AdvanceSeconds(engine_, s)}});
    }
    if (cmd == "scene") return Ok({{"scene", engine_.scenes().current()}});
    if (cmd == "prefs") return Ok({{"prefs", engine_.prefs().Dump()}});
    if (cmd == "log") return Ok({{"lines", engine_.log().TakeLines()}});
    if (cmd == "sounds") {
        json plays = json::array();
        if (!mixer_) throw CommandError("plays are not recorded here: the sound is real");
        for (const SoundPlay& p : mixer_->TakePlays())
            plays.push_back({{"clip", p.clip}, {"volume", p.volume}, {"time", p.time}});
        return Ok({{"plays", plays}});
    }
    if (cmd == "screenshot") {
        std::string file = StringField(c, "file");
        if (file.empty()) throw CommandError("\"file\" is empty");
        std::string error;
        if (!screen_.SavePng(file, error)) throw CommandError(error);
        return Ok({{"file", file}});
    }
    if (cmd == "resize") {
        const int width = PixelSide(c, "width"), height = PixelSide(c, "height");
        std::string error;
        if (!screen_.Resize(width, height, error)) throw CommandError(error);
        Frame();  // the arrangement follows the new shape at once, as in a window
        const Letterbox& box = screen_.letterbox();
        return Ok({{"frames", 1},
                   {"width", box.width},
                   {"height", box.height},
                   {"canvas", {std::lround(box.canvas.x), std::lround(box.canvas.y)}}});
    }
    if (cmd == "quit") {
        engine_.prefs().Save();
        done_ = true;
        return Ok();
    }
    throw CommandError("unknown command: " + cmd);
}
