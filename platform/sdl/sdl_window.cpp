// The window, its renderer, input translation and the event-driven loop.
#include "sdl_window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "event_input.h"
#include "frame_pacing.h"
#include "picture_decode.h"
#include "platform/engine.h"
#include "renderer_choice.h"
#include "scene_renderer.h"

namespace {
double Seconds(uint64_t ticks) {
    return static_cast<double>(ticks) / SDL_GetPerformanceFrequency();
}

// The renderer's OpenGL implementation when it is one of Mesa's software rasterisers, else
// empty. Drawing through one holds tens of megabytes more than SDL's own software renderer
// and is no faster.
std::string SoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext())
        return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    if (!name) return {};
    std::string gl(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "SWR"})
        if (gl.find(soft) != std::string::npos) return gl;
    return {};
}

// Only Linux tells of its GPUs through /dev/dri; elsewhere SDL is left to find one.
bool MayHaveGpu() {
#ifdef __linux__
    return HasGpuRenderNode();
#else
    return true;
#endif
}

// Wayland leaves the place of a window to the compositor: there it is neither read nor set.
bool DesktopPlacesWindows() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "wayland") != 0;
}

// A saved corner is used only if the window's title bar would land on a display.
bool OnADisplay(int x, int y, int w) {
    SDL_Point probe{x + w / 2, y + 16};
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect b;
        if (SDL_GetDisplayBounds(i, &b) == 0 && SDL_PointInRect(&probe, &b)) return true;
    }
    return false;
}

// For start-up measurements (bench/startup_figures.sh): the wall-clock time of the first frame
// on screen, in nanoseconds, written where QUARTET_FIRST_FRAME_FILE says.
void NoteFirstFrame() {
    const char* file = std::getenv("QUARTET_FIRST_FRAME_FILE");
    if (!file || !*file) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (FILE* f = std::fopen(file, "w")) {
        std::fprintf(f, "%lld%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
        std::fclose(f);
    }
}
}  // namespace

SdlWindow::SdlWindow(Engine& engine, const WindowOptions& options) : engine_(engine) {
    int w = options.width, h = options.height;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.stateDirectory) stateFile_.emplace(*options.stateDirectory);
    std::optional<WindowState> saved;
    if ((w <= 0 || h <= 0) && stateFile_) {
        std::string problem;
        saved = stateFile_->Load(&problem);
        if (!problem.empty()) engine.log().Write(problem);
    }
    if (saved) {
        // As it was, but never larger than the screen is now.
        SDL_Rect usable{0, 0, saved->width, saved->height};
        SDL_GetDisplayUsableBounds(0, &usable);
        w = std::min(saved->width, std::max(usable.w, 180));
        h = std::min(saved->height, std::max(usable.h, 320));
        if (saved->x && saved->y && DesktopPlacesWindows() && OnADisplay(*saved->x, *saved->y, w))
            x = *saved->x, y = *saved->y;
        if (saved->maximized) flags |= SDL_WINDOW_MAXIMIZED;
    } else if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, 1280, 800};
        SDL_GetDisplayUsableBounds(0, &usable);
        h = static_cast<int>(usable.h * 0.85);
        w = static_cast<int>(std::lround(h * kCanvasWidth / kCanvasHeight));
        if (w > usable.w * 0.95) {
            w = static_cast<int>(usable.w * 0.95);
            h = static_cast<int>(std::lround(w * kCanvasHeight / kCanvasWidth));
        }
    }
    const char* driverHint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    RendererChoice choice =
        ChooseRenderer(options.software, MayHaveGpu(), driverHint ? driverHint : "");
    rendererWhy_ = choice.why;
    // The software renderer then draws straight into the window's own pixels rather than
    // through a GL texture, which would load a whole GL stack for nothing.
    if (choice.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow(options.title.c_str(), x, y, std::max(w, 1), std::max(h, 1), flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    SetIcon();
    normal_.width = std::max(w, 1), normal_.height = std::max(h, 1);
    NoteNormalPlacement();
    if (!choice.software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_) {
        declinedGl_ = SoftwareGl(renderer_);
        if (!declinedGl_.empty()) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#ifdef __GLIBC__
            malloc_trim(0);  // hands the rasteriser's freed buffers back to the system
#endif
        }
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = std::string("cannot draw in the window: ") + SDL_GetError();
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_, engine_);
    UpdateOutputSize();
    lastTick_ = SDL_GetPerformanceCounter();
}

void SdlWindow::ReleaseFreedMemory() {
    // Rasterising on helper threads leaves freed pages in their allocator arenas, about 2 MiB
    // after a first run's pictures; handed back when the window goes idle after new pictures.
    const uint64_t made = scene_->texturesCreated();
    if (made == texturesAtTrim_) return;
    texturesAtTrim_ = made;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

SdlWindow::~SdlWindow() {
    if (window_) SaveState();
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

std::string SdlWindow::rendererName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
    return info.name;
}

uint64_t SdlWindow::redraws() const {
    return resets_ + (scene_ ? scene_->redraws() : 0);
}

void SdlWindow::UpdateOutputSize() {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    scene_->SetOutputSize(pw, ph);
}

void SdlWindow::NoteNormalPlacement() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN |
                 SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP))
        return;
    SDL_GetWindowSize(window_, &normal_.width, &normal_.height);
    if (DesktopPlacesWindows()) {
        int x = 0, y = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        normal_.x = x, normal_.y = y;
    }
}

WindowState SdlWindow::state() const {
    WindowState s = normal_;
    s.maximized = window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
    return s;
}

void SdlWindow::SaveState() {
    if (engine_.prefs().dirty()) engine_.prefs().Save();
    if (!stateFile_ || !window_) return;
    std::string error;
    if (!stateFile_->Save(state(), error) && !stateFailed_) {
        stateFailed_ = true;
        engine_.log().Write("Window size not kept: " + error);
    }
}

Vec2 SdlWindow::ToCanvas(float x, float y) const {
    // Events come in window points; HiDPI drawables have more pixels than points.
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    Vec2 pixels{x * pw / std::max(ww, 1), y * ph / std::max(wh, 1)};
    return scene_->letterbox().ToCanvas(pixels);
}

void SdlWindow::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateOutputSize();
                    NoteNormalPlacement();
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    NoteNormalPlacement();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    scene_->Invalidate();
                    break;
                // Leaving the window is when desktop programs keep what changed.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED:
                    SaveState();
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SaveState();
            break;
        case SDL_RENDER_TARGETS_RESET:
            scene_->Invalidate();
            break;
        case SDL_RENDER_DEVICE_RESET:
            // Every texture is gone with the device: start the caches again.
            resets_ += scene_->redraws();
            scene_ = std::make_unique<SceneRenderer>(renderer_, engine_);
            UpdateOutputSize();
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11) {
                if (!e.key.repeat) ToggleFullScreen();
                break;
            }
            RouteInputEvent(e, engine_.input(),
                            [this](float x, float y) { return ToCanvas(x, y); });
            break;
        default:
            RouteInputEvent(e, engine_.input(),
                            [this](float x, float y) { return ToCanvas(x, y); });
            break;
    }
}

void SdlWindow::SetIcon() {
    // The program's icon, the same picture the menu entry installs, for docks and task bars.
    auto file = engine_.resources().Locate("UI/app_icon", ResourceStore::PictureExtensions());
    if (!file) return;
    std::ifstream in(*file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const PictureInfo info = ProbePicture(bytes);
    if (!info.ok()) return;
    if (SDL_Surface* icon = ReadPicture(bytes, info, 128, error)) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
}

void SdlWindow::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateOutputSize();
    scene_->Invalidate();
}

void SdlWindow::RunFrame(double dt) {
    engine_.Frame(dt);
    ++frames_;
    lastTick_ = SDL_GetPerformanceCounter();
}

bool SdlWindow::Step(int maxWaitMs) {
    if (!ok()) return false;
    SDL_Event e;
    if (!busy_.busy()) {
        std::optional<double> timer = engine_.NextTimerIn();
        int ms = frame_pacing::IdleWaitMs(timer);
        if (maxWaitMs >= 0 && (ms < 0 || ms > maxWaitMs)) ms = maxWaitMs;
        uint64_t start = SDL_GetPerformanceCounter();
        int got = ms < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, ms);
        double idle = Seconds(SDL_GetPerformanceCounter() - start);
        if (auto dt = frame_pacing::CatchUpSeconds(idle, timer)) RunFrame(*dt);
        if (got) Handle(e);
        while (SDL_PollEvent(&e)) Handle(e);
        if (engine_.WantsFrames()) {
            RunFrame(frame_pacing::kFrameSeconds);
            busy_.Woken();
        }
    } else {
        while (SDL_PollEvent(&e)) Handle(e);
        RunFrame(frame_pacing::BusyStepSeconds(Seconds(SDL_GetPerformanceCounter() - lastTick_)));
    }
    if (scene_->DrawIfChanged()) {
        SDL_RenderPresent(renderer_);
        if (!shown_) NoteFirstFrame();
        shown_ = true;
    }
    if (quit_ || engine_.device().quitRequested()) return false;

    const bool wasBusy = busy_.busy();
    if (!busy_.AfterFrame(engine_.WantsFrames()) && wasBusy) ReleaseFreedMemory();
    if (busy_.busy()) {
        // Hold the frame rate: sleep away what is left of this frame's sixtieth of a second.
        double left =
            frame_pacing::kFrameSeconds - Seconds(SDL_GetPerformanceCounter() - lastTick_);
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
    }
    return true;
}

void SdlWindow::Run() {
    while (Step()) {
    }
}
