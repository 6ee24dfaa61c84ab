// The scene's drawing order, drawn through SDL.
#include "scene_renderer.h"

#include <SDL2/SDL.h>

#include "draw_util.h"
#include "font_cache.h"
#include "picture_cache.h"
#include "platform/engine.h"
#include "platform/widgets/particle_burst.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite_drawing.h"
#include "platform/widgets/text_label.h"
#include "text_renderer.h"

namespace {
// Caches keep everything the current picture uses, and trim the rest past these sizes.
constexpr size_t kKeepPictures = 256;
constexpr size_t kKeepTexts = 1024;
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Engine& engine, bool loadHiddenPictures)
    : renderer_(renderer),
      engine_(engine),
      fonts_(std::make_unique<FontCache>(engine.resources(), engine.log())),
      pictures_(std::make_unique<PictureCache>(renderer, engine.resources(), engine.log())),
      text_(std::make_unique<TextRenderer>(renderer, *fonts_)),
      loadHiddenPictures_(loadHiddenPictures) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0) letterbox_ = Letterbox::Fit(w, h);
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
    DrawItems(items);
    return true;
}

void SceneRenderer::Draw() {
    std::vector<::DrawItem> items = DrawOrder(engine_);
    lastSignature_ = VisualSignature(items);
    DrawItems(items);
}

void SceneRenderer::DrawItems(const std::vector<::DrawItem>& items) {
    invalid_ = false;
    ++redraws_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    PrefetchPictures(items);
    for (const ::DrawItem& item : items) DrawItem(item);
    pictures_->DropPrefetched();
    pictures_->Trim(redraws_, kKeepPictures);
    text_->Trim(redraws_, kKeepTexts);
}

void SceneRenderer::PrefetchPictures(const std::vector<::DrawItem>& items) {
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
            if (!sprite || !*sprite || (!loadHiddenPictures_ && tint.a <= 0)) continue;
            wanted.push_back({sprite->name, item.size.x * ppu, item.size.y * ppu});
        }
    }
    pictures_->Prefetch(wanted);
}

void SceneRenderer::DrawItem(const ::DrawItem& item) {
    Affine toPixels = letterbox_.AsAffine() * item.transform;
    float ppu = draw_util::PixelsPerUnit(toPixels);
    Rect local{0, 0, item.size.x, item.size.y};
    for (auto& c : item.node->Components()) {
        if (!c->enabled()) continue;
        if (auto* pic = dynamic_cast<const Picture*>(c.get())) {
            if (!pic->sprite) {
                draw_util::FillRect(renderer_, toPixels, local, pic->color);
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
            draw_util::Texture(renderer_, e->texture, toPixels, r, pic->color);
        } else if (auto* sd = dynamic_cast<const SpriteDrawing*>(c.get())) {
            if (sd->sprite) {
                if (!loadHiddenPictures_ && sd->color.a <= 0) continue;
                if (const auto* e =
                        pictures_->Get(sd->sprite.name, local.w * ppu, local.h * ppu, redraws_))
                    draw_util::Texture(renderer_, e->texture, toPixels, local, sd->color);
                continue;
            }
            switch (sd->shape) {
                case SpriteDrawing::Shape::Rect:
                    draw_util::Polygon(renderer_, toPixels, draw_util::RectPoints(local),
                                       sd->color);
                    break;
                case SpriteDrawing::Shape::RoundRect:
                    draw_util::FillRoundRect(renderer_, toPixels, local, sd->cornerRadius,
                                             sd->color);
                    break;
                case SpriteDrawing::Shape::Circle:
                    draw_util::Polygon(renderer_, toPixels, draw_util::EllipsePoints(local, ppu),
                                       sd->color);
                    break;
            }
        } else if (auto* label = dynamic_cast<const TextLabel*>(c.get())) {
            text_->Draw(*label, toPixels, item.size, letterbox_.scale, redraws_);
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
