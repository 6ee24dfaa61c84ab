// Text drawing through SDL2_ttf.
#include "text_renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "draw_util.h"
#include "platform/unicode.h"
#include "platform/widgets/text_label.h"
#include "stretch_cache.h"

TextRenderer::~TextRenderer() {
    for (auto& [key, p] : textures_) SDL_DestroyTexture(p.texture);
}

namespace {
std::string Key(std::initializer_list<std::string> parts) {
    std::string k;
    for (auto& p : parts) k += p, k += '\x1f';
    return k;
}

// A number as part of a key: its exact bits in hex. Printing it with std::to_string, for every
// label twice a frame, took milliseconds of a busy frame in the browser.
std::string Bits(float v) {
    uint32_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    std::string out(8, '0');
    for (int i = 7; i >= 0; --i, u >>= 4) out[static_cast<size_t>(i)] = "0123456789abcdef"[u & 15];
    return out;
}

// Marks pieces drawn in the label's own colour.
constexpr Color kOwnColor{-1, -1, -1, -1};

float Measure(TTF_Font* font, std::string_view utf8) {
    int w = 0, h = 0;
    std::string s(utf8);
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}
}  // namespace

const TextRenderer::Block* TextRenderer::Layout(const TextLabel& label, Vec2 size, float unitPixels,
                                                uint64_t stamp, int maxPixels) {
    std::string font = fonts_.Resolve(label.font.name);
    float boxW = size.x * unitPixels, boxH = size.y * unitPixels;
    std::string key =
        Key({font, Unicode::ToUtf8(label.text()), Bits(label.fontSize), Bits(label.minFontSize),
             Bits(unitPixels), Bits(size.x), Bits(size.y), std::to_string(maxPixels),
             std::string{char('0' + label.wrap), char('0' + label.autoSize),
                         char('0' + label.richText)}});
    if (auto it = layouts_.find(key); it != layouts_.end()) {
        it->second.used = stamp;
        return &it->second;
    }
    // The label's own colour is applied at draw time, so a fade reuses the layout.
    auto runs = label.Runs();
    for (TextRun& run : runs)
        if (run.color == label.color) run.color = kOwnColor;
    int px = std::max(1, static_cast<int>(std::lround(label.fontSize * unitPixels)));
    if (maxPixels > 0) px = std::min(px, maxPixels);
    int minPx = std::max(1, static_cast<int>(std::lround(label.minFontSize * unitPixels)));
    Block block;
    block.font = font;
    for (;;) {
        TTF_Font* f = fonts_.Get(font, px);
        if (!f) return nullptr;
        block.pixelSize = px;
        block.lineSkip = static_cast<float>(TTF_FontLineSkip(f));
        block.lineHeight = static_cast<float>(TTF_FontHeight(f));
        block.lines =
            LayoutLines(runs, boxW, label.wrap, [f](std::string_view s) { return Measure(f, s); });
        if (!label.autoSize || px <= minPx) break;
        float height =
            block.lines.empty() ? 0 : (block.lines.size() - 1) * block.lineSkip + block.lineHeight;
        // Shrinking also goes on while a word is too wide for a line and would be broken.
        bool wordsFit = !label.wrap || WidestWord(runs, [f](std::string_view s) {
                                           return Measure(f, s);
                                       }) <= boxW + 0.5f;
        if (BlockWidth(block.lines) <= boxW + 0.5f && height <= boxH + 0.5f && wordsFit) break;
        px = std::max(minPx, px - std::max(1, px / 16));
    }
    block.used = stamp;
    return &(layouts_[key] = std::move(block));
}

const TextRenderer::Piece* TextRenderer::PieceTexture(const std::string& font, int pixelSize,
                                                      int outline, const std::string& utf8,
                                                      uint64_t stamp) {
    std::string key = Key({font, std::to_string(pixelSize), std::to_string(outline), utf8});
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.used = stamp;
        return &it->second;
    }
    TTF_Font* f = fonts_.Get(font, pixelSize, outline);
    if (!f) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    Piece p{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h, stamp};
    SDL_FreeSurface(s);
    if (!p.texture) return nullptr;
    ++created_;
    textureBytes_ += Bytes(p);
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    return &(textures_[key] = p);
}

void TextRenderer::Draw(const TextLabel& label, const Affine& toPixels, Vec2 size, float unitPixels,
                        uint64_t stamp, int maxPixels) {
    if (label.text().empty() || unitPixels <= 0) return;
    const Block* block = Layout(label, size, unitPixels, stamp, maxPixels);
    if (!block || block->lines.empty()) return;
    int outline = 0;
    Color outlineColor;
    if (auto* pro = dynamic_cast<const ProTextLabel*>(&label); pro && pro->outlineWidth > 0) {
        outline = std::max(1, static_cast<int>(std::lround(pro->outlineWidth * unitPixels)));
        outlineColor = pro->outlineColor;
    }
    int align = static_cast<int>(label.align);
    float hFrac = (align % 3) * 0.5f, vFrac = (align / 3) * 0.5f;
    float boxW = size.x * unitPixels, boxH = size.y * unitPixels;
    float height = (block->lines.size() - 1) * block->lineSkip + block->lineHeight;
    float y = (boxH - height) * vFrac;
    float inv = 1.0f / unitPixels;  // pixels laid out at the letterbox scale -> label units
    for (const TextLine& line : block->lines) {
        float x0 = (boxW - line.width) * hFrac;
        for (const TextPiece& piece : line.pieces) {
            if (piece.utf8.empty()) continue;
            Color fill = piece.color == kOwnColor
                             ? label.color
                             : piece.color.WithAlpha(piece.color.a * label.color.a);
            if (outline > 0) {
                if (const Piece* o =
                        PieceTexture(block->font, block->pixelSize, outline, piece.utf8, stamp)) {
                    Rect r{(x0 + piece.x - outline) * inv, (y - outline) * inv, o->width * inv,
                           o->height * inv};
                    draw_util::Texture(renderer_, o->texture, toPixels, r,
                                       outlineColor.WithAlpha(outlineColor.a * fill.a), stretched_);
                }
            }
            if (const Piece* p =
                    PieceTexture(block->font, block->pixelSize, 0, piece.utf8, stamp)) {
                Rect r{(x0 + piece.x) * inv, y * inv, p->width * inv, p->height * inv};
                draw_util::Texture(renderer_, p->texture, toPixels, r, fill, stretched_);
            }
        }
        y += block->lineSkip;
    }
}

void TextRenderer::Trim(uint64_t stamp, size_t keep, uint64_t keepBytes) {
    if (textures_.size() > keep || textureBytes_ > keepBytes) {
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (it->second.used != stamp) {
                if (stretched_) stretched_->Forget(it->second.texture);
                SDL_DestroyTexture(it->second.texture);
                textureBytes_ -= Bytes(it->second);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (layouts_.size() > keep)
        std::erase_if(layouts_, [&](auto& kv) { return kv.second.used != stamp; });
}
