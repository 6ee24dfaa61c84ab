// The window state file: JSON, written to a temporary file of its own, synced and renamed over
// the old.
#include "window_state.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/file_io.h"

namespace fs = std::filesystem;

namespace {
// Sizes outside this range are damage, not a window anyone had.
constexpr int kMinSide = 100, kMaxSide = 32768;

}  // namespace

WindowStateFile::WindowStateFile(fs::path directory)
    : dir_(std::move(directory)), file_(dir_ / "window.json") {}

fs::path WindowStateFile::DefaultDirectory() {
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg)
        return fs::path(xdg) / "quartet";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "state" / "quartet";
    return fs::path(".quartet");
}

std::string WindowStateFile::ToText(const WindowState& s) {
    nlohmann::json doc{{"width", s.width}, {"height", s.height}, {"maximized", s.maximized}};
    if (s.x && s.y) doc["x"] = *s.x, doc["y"] = *s.y;
    return doc.dump(2) + "\n";
}

std::optional<WindowState> WindowStateFile::FromText(const std::string& text) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) return std::nullopt;
    auto integer = [&](const char* key) -> std::optional<int> {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_number_integer()) return std::nullopt;
        const auto v = it->get<int64_t>();
        if (v < -kMaxSide || v > kMaxSide) return std::nullopt;
        return static_cast<int>(v);
    };
    WindowState s;
    auto w = integer("width"), h = integer("height");
    if (!w || !h || *w < kMinSide || *h < kMinSide) return std::nullopt;
    s.width = *w, s.height = *h;
    auto x = integer("x"), y = integer("y");
    if (x && y) s.x = x, s.y = y;
    auto it = doc.find("maximized");
    s.maximized = it != doc.end() && it->is_boolean() && it->get<bool>();
    return s;
}

std::optional<WindowState> WindowStateFile::Load(std::string* problem) const {
    std::string text, why;
    SmallFile found = ReadSmallFile(file_, kMaxFileBytes, text, why);
    if (found == SmallFile::Refused && problem)
        *problem = "Window state " + file_.string() + " was not read (" + why + ")";
    return found == SmallFile::Read ? FromText(text) : std::nullopt;
}

bool WindowStateFile::Save(const WindowState& state, std::string& error) const {
    std::string why;
    if (ReplaceFile(file_, ToText(state), why)) return true;
    error = "could not write " + file_.string() + " (" + why + ")";
    return false;
}
