// Draws the engine's drawing order onto an SDL renderer, letterboxed into its output (the bars
// filled with the colours of the pictures that cover the canvas), and only when the picture
// changed: a frame whose fingerprint matches the last drawn one draws nothing,
// and a frame with nothing new creates no texture.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "letterbox.h"
#include "picture_cache.h"
#include "platform/color.h"
#include "platform/render_list.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
class Backdrop;
class StretchCache;
class DirectFill;
class Engine;
class FontCache;
class RasterDiskCache;
class TextRenderer;

class SceneRenderer {
  public:
    // With `loadHiddenPictures` off, a picture tinted fully transparent is not read or
    // rasterised until it shows: right for one-off pictures, where nothing comes after; a
    // window keeps it on so that the first fade does not stall on its picture. `pixels` is the
    // surface a software renderer was made on, if it was (a window's renderer finds its own).
    SceneRenderer(SDL_Renderer* renderer, Engine& engine, bool loadHiddenPictures = true,
                  SDL_Surface* pixels = nullptr);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws when the picture differs from the last one drawn (or after Invalidate); true when it
    // drew. The caller presents.
    bool DrawIfChanged();
    // Draws now, whatever was drawn before.
    void Draw();
    // The output changed under us (exposed, resized): the next DrawIfChanged draws.
    void Invalidate() { invalid_ = true; }
    // Follows the renderer's output size, and tells the engine which canvas it shows.
    void SetOutputSize(int width, int height);
    const Letterbox& letterbox() const { return letterbox_; }

    // Pictures to have ready before they show (a scene that may come next, built detached):
    // queued at the sizes these items would draw them at in this output, then rasterised one
    // per WarmNext, which says whether it did one (false once none is left). Warming stops
    // short of what the cache keeps between frames, so it never pushes out what is shown.
    void QueueWarm(const std::vector<::DrawItem>& items);
    bool WarmNext();
    bool warming() const { return !warm_.empty(); }

    uint64_t redraws() const { return redraws_; }
    // Redraws that started from the picture kept under a cover instead of drawing it again.
    uint64_t backdropsReused() const { return backdropsReused_; }
    // Textures made so far, pictures and text pieces together.
    uint64_t texturesCreated() const;
    // The caches, to see that they stay bounded.
    const FontCache& fonts() const { return *fonts_; }
    const TextRenderer& text() const { return *text_; }
    const PictureCache& pictures() const { return *pictures_; }

  private:
    // `fresh`: nothing drawn before may be reused.
    void DrawItems(const std::vector<DrawItem>& items, bool fresh);
    // The first full-window plain cover above the bottom item, where the backdrop ends.
    size_t FirstCover(const std::vector<DrawItem>& items) const;
    // What these items' pictures are asked for at (hidden ones too when `withHidden`).
    std::vector<PictureCache::Request> PictureRequests(const std::vector<DrawItem>& items,
                                                       bool withHidden) const;
    // Has the SVGs these items will ask for rasterised side by side first.
    void PrefetchPictures(const std::vector<DrawItem>& items);
    void DrawItem(const ::DrawItem& item);
    // The shared pixel size of each label size group on screen, for this drawing.
    void SizeGroups(const std::vector<::DrawItem>& items);
    std::unordered_map<int, int> groupPixels_;
    // A picture that covers the whole canvas (the background, a fade, a dim) carries on into
    // the letterbox bars: its edge pixels are stretched across them, so a window of another
    // shape shows the scene's own colours there instead of black.
    bool CoversCanvas(const Affine& toPixels, const Rect& local) const;
    void ExtendIntoBars(SDL_Texture* texture, int width, int height, Color tint,
                        const SDL_Rect& onPixels);
    void FillWindow(Color color);
    SDL_Renderer* renderer_;
    Engine& engine_;
    std::unique_ptr<DirectFill> fill_;
    std::unique_ptr<Backdrop> backdrop_;  // the picture under a fade or a dim, while it holds
    Letterbox letterbox_;
    std::unique_ptr<StretchCache> stretched_;  // outlives the textures it copies
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<RasterDiskCache> disk_;  // outlives the pictures that use it
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<TextRenderer> text_;
    bool loadHiddenPictures_;
    uint64_t lastSignature_ = 0;
    bool invalid_ = true;
    bool resized_ = false;  // the output size changed since the last drawing
    uint64_t redraws_ = 0;
    uint64_t backdropsReused_ = 0;
    std::vector<PictureCache::Request> warm_;  // last first
};
