// The game in a browser page: one canvas filling the page, drawn through SDL's WebGL renderer
// at the device's pixel ratio (up to a cap that keeps frames fast). The browser drives the
// loop: an animation frame runs while something moves, each advancing by the real time since
// the last; while the engine is idle no frame is asked for at all, only a timeout for the next
// timed call, and any input or resize asks for one again. Nothing blocks or sleeps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
class Engine;
class SceneRenderer;

struct WebWindowOptions {
    // Device pixels per CSS pixel at most: a phone's 3 draws 2.25 times the pixels of 2 for
    // little that shows.
    double maxPixelRatio = 2;
};

class WebWindow {
  public:
    WebWindow(Engine& engine, const WebWindowOptions& options);
    ~WebWindow();
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    // Hands the loop to the browser; returns at once.
    void Start();
    // Asks the browser for a frame soon (input came, or the size changed).
    void Wake();
    // Runs when the engine went idle after frames: the caller keeps what changed.
    std::function<void()> onIdle;
    // Runs as each of the browser's frames begins and once it is drawn, for measurements.
    std::function<void(bool begin)> onFrame;
    // Work done ahead in the page's idle time (pictures a scene will need, say): one short
    // piece per call, only while the engine has nothing to show, until it answers that none
    // is left; it is asked again after the next frames, so new work may come after a change.
    std::function<bool()> idleWork;
    SceneRenderer& renderer() { return *scene_; }

    // The page's CSS pixels -> reference canvas, and that mapping (for the driver on the page).
    const Letterbox& cssLetterbox() const { return cssBox_; }
    // Draws the current picture now and writes it as PNG; false with `error` on failure.
    bool SavePng(const std::string& file, std::string& error);
    uint64_t frames() const { return frames_; }
    uint64_t redraws() const;
    int pixelWidth() const { return pixelW_; }
    int pixelHeight() const { return pixelH_; }

  private:
    static void FrameCallback(void* self);
    void Frame();
    void Handle(const SDL_Event& e);
    void RunFrame(double dt);
    struct PageSize {
        int cssW, cssH, pixelW, pixelH;
    };
    // The canvas's CSS box, and that times the capped pixel ratio.
    PageSize MeasurePage() const;
    // Sizes the canvas to its CSS box times the capped pixel ratio.
    void FollowPageSize();
    void Schedule();
    // Asks for the next piece of idle work in a task of its own, when there is idle work.
    void ScheduleIdleWork();
    static void IdleCallback(void* self);

    Engine& engine_;
    WebWindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SceneRenderer* scene_ = nullptr;  // owned; a raw pointer keeps SDL out of this header
    std::string error_;
    Letterbox cssBox_;
    int pixelW_ = 0, pixelH_ = 0;
    bool framePending_ = false;     // an animation frame is asked for
    long timeout_ = 0;              // the browser's id of the pending idle timeout, 0 for none
    long idleTimeout_ = 0;          // the same for the next piece of idle work
    bool idleDone_ = false;         // idleWork said none is left, and no frame ran since
    frame_pacing::BusyState busy_;  // frames run on real time until the engine is idle
    bool shown_ = false;
    bool resized_ = true;
    double lastMs_ = 0;  // the page's clock at the last engine frame
    uint64_t frames_ = 0;
};
