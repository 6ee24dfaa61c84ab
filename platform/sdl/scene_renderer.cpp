// The scene's drawing order, drawn through SDL.
#include "scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL2/SDL.h>

#include "backdrop.h"
#include "direct_fill.h"
#include "draw_util.h"
#include "font_cache.h"
#include "picture_cache.h"
#include "platform/engine.h"
#include "platform/widgets/particle_burst.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite_drawing.h"
#include "platform/widgets/text_label.h"
#include "raster_disk_cache.h"
#include "stretch_cache.h"
#include "text_renderer.h"

namespace {
// Caches keep everything the current picture uses, and trim the rest past these sizes. The
// pictures' byte limit is what bounds memory after a resize or a few scenes: another window
// size rasterises every picture anew, and each scene brings its own.
constexpr size_t kKeepPictures = 256;
#ifdef __EMSCRIPTEN__
// A page rasterises the pictures of every scene that may come next in its idle time (it has
// no threads to do it as a scene comes), and wants room for all of them at a phone's ratio.
constexpr uint64_t kKeepPictureBytes = uint64_t{48} << 20;
#else
constexpr uint64_t kKeepPictureBytes = uint64_t{24} << 20;
#endif
constexpr size_t kKeepTexts = 1024;
constexpr uint64_t kKeepTextBytes = uint64_t{8} << 20;
constexpr uint64_t kKeepStretchedBytes = uint64_t{16} << 20;
constexpr size_t kKeepFonts = 48;
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Engine& engine, bool loadHiddenPictures,
                             SDL_Surface* pixels)
    : renderer_(renderer),
      engine_(engine),
      fill_(std::make_unique<DirectFill>(renderer, pixels)),
      backdrop_(std::make_unique<Backdrop>()),
      stretched_(std::make_unique<StretchCache>(renderer)),
      fonts_(std::make_unique<FontCache>(engine.resources(), engine.log())),
      pictures_(std::make_unique<PictureCache>(renderer, engine.resources(), engine.log())),
      text_(std::make_unique<TextRenderer>(renderer, *fonts_, stretched_.get())),
      loadHiddenPictures_(loadHiddenPictures) {
#ifndef __EMSCRIPTEN__  // a page's file system lives in memory: rasters would be kept twice
    if (auto dir = RasterDiskCache::DefaultDirectory()) {
        disk_ = std::make_unique<RasterDiskCache>(*dir);
        pictures_->KeepOnDisk(disk_.get());
    } else {
        engine.log().Write("Pictures are not kept between runs: no XDG_CACHE_HOME nor HOME");
    }
#endif
    pictures_->StretchedBy(stretched_.get());
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0) SetOutputSize(w, h);
}

void SceneRenderer::SetOutputSize(int width, int height) {
    if (width != letterbox_.width || height != letterbox_.height) resized_ = true;
    letterbox_ = Letterbox::Fit(width, height);
    engine_.SetCanvasSize(letterbox_.canvas);
    invalid_ = true;
}

SceneRenderer::~SceneRenderer() = default;

uint64_t SceneRenderer::texturesCreated() const {
    return pictures_->created() + text_->created();
}

bool SceneRenderer::DrawIfChanged() {
    std::vector<::DrawItem> items = DrawOrder(engine_);
    uint64_t signature = VisualSignature(items);
    if (!invalid_ && signature == lastSignature_) return false;
    lastSignature_ = signature;
    DrawItems(items, false);
    return true;
}

void SceneRenderer::Draw() {
    std::vector<::DrawItem> items = DrawOrder(engine_);
    lastSignature_ = VisualSignature(items);
    DrawItems(items, true);
}

size_t SceneRenderer::FirstCover(const std::vector<::DrawItem>& items) const {
    for (size_t i = 1; i < items.size(); ++i) {
        const ::DrawItem& item = items[i];
        const Affine toPixels = letterbox_.AsAffine() * item.transform;
        bool plain = false, other = false;
        for (auto& c : item.node->Components()) {
            if (!c->enabled() || c->kind() != Component::Kind::Visual) continue;
            auto* pic = dynamic_cast<const Picture*>(c.get());
            (pic && !pic->sprite ? plain : other) = true;
        }
        if (plain && !other && CoversCanvas(toPixels, {0, 0, item.size.x, item.size.y})) return i;
    }
    return items.size();
}

void SceneRenderer::DrawItems(const std::vector<::DrawItem>& items, bool fresh) {
    fresh = fresh || invalid_;
    invalid_ = false;
    ++redraws_;
    stretched_->SetStamp(redraws_);
    // Under a fade or a dim the scene often stands still for many frames while the cover
    // changes: the picture below it is kept, and put back while its signature holds.
    const size_t cover = FirstCover(items);
    SDL_Surface* pixels = cover < items.size() ? fill_->Pixels() : nullptr;
    if (!pixels || fresh) backdrop_->Clear();
    uint64_t below = 0;
    if (pixels) {
        below = VisualSignature(std::vector<::DrawItem>(items.begin(), items.begin() + cover));
        SDL_RenderFlush(renderer_);
        if (backdrop_->Restore(pixels, below)) {
            ++backdropsReused_;
            SizeGroups(items);
            for (size_t i = cover; i < items.size(); ++i) DrawItem(items[i]);
            pictures_->DropPrefetched();
            return;  // what lies below was not looked up: the caches are not trimmed now
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    PrefetchPictures(items);
    SizeGroups(items);
    for (size_t i = 0; i < items.size(); ++i) {
        if (pixels && i == cover) {
            SDL_RenderFlush(renderer_);
            backdrop_->Offer(pixels, below);
        }
        DrawItem(items[i]);
    }
    pictures_->DropPrefetched();
    // Once the new size is drawn, what was rasterised for the old one only takes room: a
    // window dragged through many sizes would otherwise keep a budget's worth of each.
    const bool resized = std::exchange(resized_, false);
    pictures_->Trim(redraws_, resized ? 0 : kKeepPictures, resized ? 0 : kKeepPictureBytes);
    text_->Trim(redraws_, resized ? 0 : kKeepTexts, resized ? 0 : kKeepTextBytes);
    stretched_->Trim(redraws_, resized ? 0 : kKeepStretchedBytes);
    fonts_->Trim(kKeepFonts);
}

std::vector<PictureCache::Request> SceneRenderer::PictureRequests(
    const std::vector<::DrawItem>& items, bool withHidden) const {
    std::vector<PictureCache::Request> wanted;
    for (const ::DrawItem& item : items) {
        float ppu = draw_util::PixelsPerUnit(letterbox_.AsAffine() * item.transform);
        for (auto& c : item.node->Components()) {
            if (!c->enabled()) continue;
            const Sprite* sprite = nullptr;
            Color tint;
            if (auto* pic = dynamic_cast<const Picture*>(c.get()))
                sprite = &pic->sprite, tint = pic->color;
            else if (auto* sd = dynamic_cast<const SpriteDrawing*>(c.get()))
                sprite = &sd->sprite, tint = sd->color;
            if (!sprite || !*sprite || (!withHidden && tint.a <= 0)) continue;
            wanted.push_back({sprite->name, item.size.x * ppu, item.size.y * ppu});
        }
    }
    return wanted;
}

void SceneRenderer::PrefetchPictures(const std::vector<::DrawItem>& items) {
    pictures_->Prefetch(PictureRequests(items, loadHiddenPictures_));
}

void SceneRenderer::QueueWarm(const std::vector<::DrawItem>& items) {
    std::vector<PictureCache::Request> wanted = PictureRequests(items, /*withHidden=*/true);
    warm_.insert(warm_.begin(), wanted.rbegin(), wanted.rend());
}

bool SceneRenderer::WarmNext() {
    if (warm_.empty()) return false;
    // Up to three quarters of what is kept between frames, the rest left for what the screen
    // brings that no warming foresaw; pictures the screen has not shown lately (an earlier
    // scene's) make room first.
    constexpr uint64_t kWarmBytes = kKeepPictureBytes / 4 * 3;
    if (pictures_->HeldBytes() >= kWarmBytes) pictures_->Trim(redraws_, kKeepPictures, kWarmBytes);
    if (pictures_->HeldBytes() >= kWarmBytes) {
        warm_.clear();
        return false;
    }
    PictureCache::Request r = std::move(warm_.back());
    warm_.pop_back();
    // Stamped as if the last frame drew it, so trimming treats it as freshly used.
    pictures_->Get(r.name, r.pixelWidth, r.pixelHeight, redraws_);
    return true;
}

void SceneRenderer::SizeGroups(const std::vector<::DrawItem>& items) {
    groupPixels_.clear();
    for (const ::DrawItem& item : items)
        for (auto& c : item.node->Components()) {
            auto* label = dynamic_cast<const TextLabel*>(c.get());
            if (!label || !label->sizeGroup || !c->enabled() || label->text().empty()) continue;
            const auto* block = text_->Layout(*label, item.size, letterbox_.scale, redraws_);
            if (!block) continue;
            auto [it, added] = groupPixels_.emplace(label->sizeGroup, block->pixelSize);
            if (!added) it->second = std::min(it->second, block->pixelSize);
        }
}

bool SceneRenderer::CoversCanvas(const Affine& toPixels, const Rect& local) const {
    if (!toPixels.IsAxisAligned() || toPixels.a <= 0 || toPixels.d <= 0) return false;
    const Rect canvas = letterbox_.CanvasRect();
    const Vec2 lo = toPixels.Apply(local.Min());
    const Vec2 hi = toPixels.Apply({local.x + local.w, local.y + local.h});
    const float slack = 1;  // pixels
    return lo.x <= canvas.x + slack && lo.y <= canvas.y + slack &&
           hi.x >= canvas.x + canvas.w - slack && hi.y >= canvas.y + canvas.h - slack;
}

namespace {
// A colour channel in [0, 1] as the 8-bit value SDL takes.
Uint8 Channel8(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
}  // namespace

void SceneRenderer::ExtendIntoBars(SDL_Texture* texture, int width, int height, Color tint,
                                   const SDL_Rect& p) {
    if (!texture || width <= 0 || height <= 0 || tint.a <= 0) return;
    // The picture lies on `p`, whole pixels; the bars are what is left of the window around it,
    // each reaching one pixel into it: the picture's edge pixels may be partly see-through (a
    // raster's height is rounded up, filtering blends the edge), and they then blend over the
    // bar's colour rather than the black the frame starts from. Sides take the picture's outer
    // columns and rows, corners its corner pixels; the last row is partly empty, so the one
    // above it stands for the bottom.
    const int w = letterbox_.width, h = letterbox_.height;
    const int xs[4] = {0, std::min(w, p.x + 1), std::max(0, p.x + p.w - 1), w};
    const int ys[4] = {0, std::min(h, p.y + 1), std::max(0, p.y + p.h - 1), h};
    const int cols[3] = {0, 0, width - 1}, rows[3] = {0, 0, std::max(0, height - 2)};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1) continue;  // the picture itself
            // Along the picture's own extent a side is the whole row or column, stretched.
            const SDL_Rect src{cols[i], rows[j], i == 1 ? width : 1, j == 1 ? height : 1};
            const int x0 = i == 1 ? p.x : xs[i], x1 = i == 1 ? p.x + p.w : xs[i + 1];
            const int y0 = j == 1 ? p.y : ys[j], y1 = j == 1 ? p.y + p.h : ys[j + 1];
            const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
            draw_util::TexelsOnto(renderer_, texture, width, height, src, dst, tint);
        }
}

void SceneRenderer::FillWindow(Color color) {
    if (color.a <= 0) return;
    fill_->Fill(nullptr, Channel8(color.r), Channel8(color.g), Channel8(color.b),
                Channel8(color.a));
}

void SceneRenderer::DrawItem(const ::DrawItem& item) {
    Affine toPixels = letterbox_.AsAffine() * item.transform;
    float ppu = draw_util::PixelsPerUnit(toPixels);
    Rect local{0, 0, item.size.x, item.size.y};
    for (auto& c : item.node->Components()) {
        if (!c->enabled()) continue;
        if (auto* pic = dynamic_cast<const Picture*>(c.get())) {
            if (!pic->sprite) {
                // One fill for the canvas and its bars: two would blend twice where they meet.
                if (CoversCanvas(toPixels, local))
                    FillWindow(pic->color);
                else
                    draw_util::FillRect(*fill_, renderer_, toPixels, local, pic->color);
                continue;
            }
            // Fades wait fully transparent over most scenes; rasterising one costs more than
            // the rest of the picture.
            if (!loadHiddenPictures_ && pic->color.a <= 0) continue;
            const auto* e =
                pictures_->Get(pic->sprite.name, local.w * ppu, local.h * ppu, redraws_);
            if (!e) continue;
            Rect r = local;
            if (pic->preserveAspect && e->width > 0 && e->height > 0) {
                float aspect = static_cast<float>(e->width) / e->height;
                if (r.w / r.h > aspect) {
                    float w = r.h * aspect;
                    r = {r.x + (r.w - w) / 2, r.y, w, r.h};
                } else {
                    float h = r.w / aspect;
                    r = {r.x, r.y + (r.h - h) / 2, r.w, h};
                }
            }
            if (r.w == local.w && r.h == local.h && CoversCanvas(toPixels, local)) {
                const SDL_Rect p = draw_util::WholePixels(toPixels, r);
                ExtendIntoBars(e->texture, e->width, e->height, pic->color, p);
                draw_util::TextureOnto(renderer_, e->texture, p, pic->color, stretched_.get());
                continue;
            }
            draw_util::Texture(renderer_, e->texture, toPixels, r, pic->color, stretched_.get());
        } else if (auto* sd = dynamic_cast<const SpriteDrawing*>(c.get())) {
            if (sd->sprite) {
                if (!loadHiddenPictures_ && sd->color.a <= 0) continue;
                if (const auto* e =
                        pictures_->Get(sd->sprite.name, local.w * ppu, local.h * ppu, redraws_))
                    draw_util::Texture(renderer_, e->texture, toPixels, local, sd->color,
                                       stretched_.get());
                continue;
            }
            switch (sd->shape) {
                case SpriteDrawing::Shape::Rect:
                    draw_util::Polygon(renderer_, toPixels, draw_util::RectPoints(local),
                                       sd->color);
                    break;
                case SpriteDrawing::Shape::RoundRect:
                    draw_util::FillRoundRect(*fill_, renderer_, toPixels, local, sd->cornerRadius,
                                             sd->color);
                    break;
                case SpriteDrawing::Shape::Circle:
                    draw_util::Polygon(renderer_, toPixels, draw_util::EllipsePoints(local, ppu),
                                       sd->color);
                    break;
            }
        } else if (auto* label = dynamic_cast<const TextLabel*>(c.get())) {
            auto group =
                label->sizeGroup ? groupPixels_.find(label->sizeGroup) : groupPixels_.end();
            text_->Draw(*label, toPixels, item.size, letterbox_.scale, redraws_,
                        group == groupPixels_.end() ? 0 : group->second);
        } else if (auto* burst = dynamic_cast<const ParticleBurst*>(c.get())) {
            std::vector<draw_util::Square> squares;
            squares.reserve(burst->particles().size());
            Vec2 centre = local.Center();
            for (auto& p : burst->particles())
                squares.push_back({centre + p.position, p.size, p.angle, p.color});
            draw_util::Squares(renderer_, toPixels, squares);
        }
    }
}
