// A picture in memory with a software renderer on it: what --screenshot and the driver draw
// into. Needs no display and no video subsystem.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/color.h"
#include "scene_renderer.h"

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;
class Engine;

class OffscreenTarget {
  public:
    // A target of the reference canvas size unless told otherwise. Pictures tinted fully
    // transparent are read when they first show, unless asked to be read at once as a
    // window does.
    explicit OffscreenTarget(Engine& engine, int width = static_cast<int>(kCanvasWidth),
                             int height = static_cast<int>(kCanvasHeight),
                             bool loadHiddenPictures = false);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False when the surface or renderer could not be made; error() says why.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    SceneRenderer& scene() { return *scene_; }
    const Letterbox& letterbox() const { return scene_->letterbox(); }
    bool DrawIfChanged() { return ok() && scene_->DrawIfChanged(); }

    // Draws at this many pixels from now on, as a window resized does: the renderer and every
    // cache stay, only the picture's size and arrangement change. False with error() when the
    // picture cannot be made.
    bool Resize(int width, int height);

    // Brings the picture up to date and writes it as PNG; false with error() on failure.
    bool SavePng(const std::string& file);
    // One pixel of the picture as it stands (drawn up to date first).
    Color PixelAt(int x, int y);

  private:
    // The current picture, drawn up to date: the surface itself, or a copy of the resized
    // picture that the caller frees; null with error() when it cannot be read.
    SDL_Surface* Picture();

    SDL_Surface* surface_ = nullptr;
    void* mapped_ = nullptr;  // the surface's pixels, when this maps them itself
    size_t mappedBytes_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* resized_ = nullptr;  // what is drawn into while the size is not the surface's
    std::unique_ptr<SceneRenderer> scene_;
    std::string error_;
    uint64_t texturesAtTrim_ = 0;  // textures made when memory was last handed back
};
