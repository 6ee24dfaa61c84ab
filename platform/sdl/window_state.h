// Where the player left the window: its size, its place on the desktop (where the desktop lets
// programs place windows) and whether it was maximised, kept between runs in a small file of
// its own, window.json under $XDG_STATE_HOME/quartet (else ~/.local/state/quartet). It is
// state, not a setting, so it stays out of the preferences.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

struct WindowState {
    int width = 0, height = 0;  // screen points, of the window when not maximised
    std::optional<int> x, y;    // top left corner, when the desktop reports it
    bool maximized = false;

    bool operator==(const WindowState&) const = default;
};

class WindowStateFile {
  public:
    explicit WindowStateFile(std::filesystem::path directory);
    const std::filesystem::path& file() const { return file_; }

    // No window state we write comes near this; a larger file is not read.
    static constexpr size_t kMaxFileBytes = size_t{64} << 10;
    // Nothing when there is no file or it does not hold a usable size; `problem`, when given,
    // is set when something other than a regular file of a sensible size is in its place.
    std::optional<WindowState> Load(std::string* problem = nullptr) const;
    // Replaces the file atomically; false (with `error`) when it cannot be written.
    bool Save(const WindowState& state, std::string& error) const;

    // $XDG_STATE_HOME/quartet, else ~/.local/state/quartet.
    static std::filesystem::path DefaultDirectory();
    // The state's text and its reading, apart from any file.
    static std::string ToText(const WindowState& state);
    static std::optional<WindowState> FromText(const std::string& text);

  private:
    std::filesystem::path dir_;
    std::filesystem::path file_;
};
