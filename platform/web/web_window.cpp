// The browser-driven loop, the canvas size and input of the web build.
#include "web_window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/sdl/event_input.h"
#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/scene_renderer.h"

extern "C" {
void quartet_js_first_frame();
void quartet_js_busy(int busy, double frames);
}

namespace {
constexpr const char* kCanvas = "#canvas";
// SDL tells of input by pushing it on its queue from the browser's handlers; this is where
// the loop hears of it and asks for a frame.
int WakeOnEvent(void* self, SDL_Event* e) {
    switch (e->type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
        case SDL_WINDOWEVENT:
        case SDL_QUIT:
            static_cast<WebWindow*>(self)->Wake();
            break;
        default:
            break;
    }
    return 0;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* self) {
    static_cast<WebWindow*>(self)->Wake();
    return 0;
}
}  // namespace

WebWindow::WebWindow(Engine& engine, const WebWindowOptions& options)
    : engine_(engine), options_(options) {
    // The page styles the canvas; the window is sized here, never by SDL's own resize handler,
    // so it is created fixed and resized from the page's size.
    // Made at the page's size at once, so the scenes are laid out for its shape from the start.
    const PageSize size = MeasurePage();
    window_ = SDL_CreateWindow("Quartet", 0, 0, size.pixelW, size.pixelH, 0);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
        error_ = std::string("cannot draw in the page: ") + SDL_GetError();
        return;
    }
    scene_ = new SceneRenderer(renderer_, engine_);
    FollowPageSize();
    SDL_AddEventWatch(WakeOnEvent, this);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, 0, OnResize);
    lastMs_ = emscripten_get_now();
}

WebWindow::~WebWindow() {
    SDL_DelEventWatch(WakeOnEvent, this);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, 0, nullptr);
    if (timeout_) emscripten_clear_timeout(timeout_);
    if (idleTimeout_) emscripten_clear_timeout(idleTimeout_);
    delete scene_;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

uint64_t WebWindow::redraws() const {
    return scene_ ? scene_->redraws() : 0;
}

WebWindow::PageSize WebWindow::MeasurePage() const {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    cssW = std::max(cssW, 1.0), cssH = std::max(cssH, 1.0);
    double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, options_.maxPixelRatio);
    PageSize s;
    s.cssW = static_cast<int>(std::lround(cssW)), s.cssH = static_cast<int>(std::lround(cssH));
    s.pixelW = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    s.pixelH = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    return s;
}

void WebWindow::FollowPageSize() {
    const PageSize size = MeasurePage();
    cssBox_ = Letterbox::Fit(size.cssW, size.cssH);
    resized_ = false;
    if (size.pixelW == pixelW_ && size.pixelH == pixelH_) return;
    pixelW_ = size.pixelW, pixelH_ = size.pixelH;
    SDL_SetWindowSize(window_, pixelW_, pixelH_);  // the canvas's own pixels; CSS keeps its box
    int ow = pixelW_, oh = pixelH_;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    scene_->SetOutputSize(ow, oh);
}

void WebWindow::Start() {
    if (!ok()) return;
    busy_.Start();
    Schedule();
}

void WebWindow::Wake() {
    resized_ = true;  // cheap to check again; a resize event brings no size of its own
    Schedule();
}

void WebWindow::Schedule() {
    if (framePending_) return;
    if (timeout_) {
        emscripten_clear_timeout(timeout_);
        timeout_ = 0;
    }
    framePending_ = true;
    emscripten_request_animation_frame(
        [](double, void* self) -> EM_BOOL {
            FrameCallback(self);
            return 0;  // one frame; the next is asked for when it is needed
        },
        this);
}

void WebWindow::FrameCallback(void* self) {
    auto* w = static_cast<WebWindow*>(self);
    w->framePending_ = false;
    w->Frame();
}

void WebWindow::RunFrame(double dt) {
    engine_.Frame(dt);
    ++frames_;
    lastMs_ = emscripten_get_now();
}

void WebWindow::Frame() {
    if (onFrame) onFrame(true);
    if (resized_) FollowPageSize();
    SDL_Event e;
    double elapsed = (emscripten_get_now() - lastMs_) / 1000.0;
    if (!busy_.busy()) {
        // Woken from idle: virtual time catches up with the real time that passed, so a timed
        // call keeps its real delay, then the input that woke the loop is routed.
        if (auto dt = frame_pacing::CatchUpSeconds(elapsed, engine_.NextTimerIn())) RunFrame(*dt);
        while (SDL_PollEvent(&e)) Handle(e);
        if (engine_.WantsFrames()) {
            RunFrame(frame_pacing::kFrameSeconds);
            busy_.Woken();
        }
    } else {
        while (SDL_PollEvent(&e)) Handle(e);
        RunFrame(frame_pacing::BusyStepSeconds(elapsed));
    }
    if (scene_->DrawIfChanged()) {
        SDL_RenderPresent(renderer_);
        if (!shown_) quartet_js_first_frame();
        shown_ = true;
    }
    if (onFrame) onFrame(false);

    const bool wasBusy = busy_.busy();
    const bool busy = busy_.AfterFrame(engine_.WantsFrames());
    if (busy != wasBusy) quartet_js_busy(busy, static_cast<double>(frames_));
    if (busy) {
        Schedule();
        return;
    }
    if (wasBusy && onIdle) onIdle();
    if (wasBusy) idleDone_ = false;  // what came on screen may bring new work
    ScheduleIdleWork();
    // Idle: nothing runs until input, a resize or the next timed call.
    if (std::optional<double> next = engine_.NextTimerIn()) {
        timeout_ = emscripten_set_timeout(
            [](void* self) {
                auto* w = static_cast<WebWindow*>(self);
                w->timeout_ = 0;
                w->Schedule();
            },
            std::max(0.0, *next * 1000.0), this);
    }
}

void WebWindow::ScheduleIdleWork() {
    if (!idleWork || idleDone_ || idleTimeout_) return;
    // A task of its own, after whatever input the browser has queued, never inside a frame.
    idleTimeout_ = emscripten_set_timeout(IdleCallback, 0, this);
}

void WebWindow::IdleCallback(void* self) {
    auto* w = static_cast<WebWindow*>(self);
    w->idleTimeout_ = 0;
    if (w->busy_.busy() || w->framePending_) return;  // the frame's end asks again once it is idle
    w->idleDone_ = !w->idleWork();
    w->ScheduleIdleWork();
}

void WebWindow::Handle(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        scene_->Invalidate();
        return;
    }
    RouteInputEvent(e, engine_.input(), [&](float x, float y) {
        // Mouse and touch come in the window's units, which here are the canvas's pixels.
        return scene_->letterbox().ToCanvas(Vec2{x, y});
    });
}

bool WebWindow::SavePng(const std::string& file, std::string& error) {
    scene_->Draw();  // the drawing buffer is not kept after the frame it was shown in
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    bool ok =
        s &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0 &&
        IMG_SavePNG(s, file.c_str()) == 0;
    if (s && !ok && error.empty()) error = SDL_GetError();
    SDL_FreeSurface(s);
    return ok;
}
