// The player's window: portrait, sized to the screen (or as the player left it last time),
// resizable and HiDPI-aware, drawn by a hardware renderer when there is one. When it loses the
// focus or is hidden it saves the preferences and its own size and place, as desktop programs
// do, so a program killed afterwards loses nothing. Its loop is event-driven: while the engine is
// idle it blocks until input or the next timed call, and draws only when the picture changed; while
// something moves it runs 60 frames a second on real time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "frame_pacing.h"
#include "letterbox.h"
#include "window_state.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
class Engine;
class SceneRenderer;

struct WindowOptions {
    bool software = false;  // never ask for a hardware renderer, even with a GPU there
    // Window size in screen points; 0 takes the size the window had last time, else fits the
    // screen (about 85 % of its usable height).
    int width = 0, height = 0;
    std::string title = "Quartet";
    // Where the window's size and place are kept between runs; none keeps nothing.
    std::optional<std::filesystem::path> stateDirectory;
};

class SdlWindow {
  public:
    SdlWindow(Engine& engine, const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    std::string rendererName() const;
    // The OpenGL implementation passed over for the software renderer because it is a software
    // rasteriser itself (Mesa's llvmpipe, for one); empty when none was.
    const std::string& declinedGl() const { return declinedGl_; }
    // Why the renderer was asked for: forced, no GPU device, or a GPU there.
    const std::string& rendererWhy() const { return rendererWhy_; }

    // Runs until the window is closed or the game quits.
    void Run();
    // One turn of the loop (wait or poll, frames, draw); false once the program should end.
    // An idle wait lasts at most `maxWaitMs` when that is not negative.
    bool Step(int maxWaitMs = -1);

    // Frames the engine ran and pictures drawn since the window opened.
    uint64_t frames() const { return frames_; }
    uint64_t redraws() const;
    // Window points -> reference canvas.
    Vec2 ToCanvas(float x, float y) const;
    SDL_Window* handle() const { return window_; }
    // The size and place it would keep now.
    WindowState state() const;
    // Writes the state file (when there is one) and any unsaved preferences.
    void SaveState();

  private:
    void Handle(const SDL_Event& e);
    void SetIcon();
    // F11: the whole screen, or the window as it was.
    void ToggleFullScreen();
    void RunFrame(double dt);
    // Hands the allocator's freed pages back to the system once new pictures were made.
    void ReleaseFreedMemory();
    void UpdateOutputSize();
    // Takes the window's size and place as the ones to keep, unless it is maximised or hidden.
    void NoteNormalPlacement();
    Engine& engine_;
    std::optional<WindowStateFile> stateFile_;
    WindowState normal_;
    bool stateFailed_ = false;  // logged once
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::string error_;
    std::string declinedGl_;
    std::string rendererWhy_;
    bool quit_ = false;
    frame_pacing::BusyState busy_;  // frames run on real time until the engine is idle
    bool shown_ = false;            // the first frame has been presented
    uint64_t texturesAtTrim_ = 0;   // textures made when freed memory was last handed back
    uint64_t lastTick_ = 0;         // performance counter at the last frame
    uint64_t frames_ = 0;
    uint64_t resets_ = 0;  // redraws of renderers lost to a device reset
};
