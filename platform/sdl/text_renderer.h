// Draws TextLabel and ProTextLabel: lays the colour runs out inside the label's rectangle at the
// window's pixel size (wrapping, alignment, shrinking to fit), and draws each piece from a
// cached texture of white glyphs tinted at draw time, the outline under the fill.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "font_cache.h"
#include "platform/geometry.h"
#include "text_layout.h"

struct SDL_Renderer;
struct SDL_Texture;
class StretchCache;
class TextLabel;

class TextRenderer {
  public:
    // `stretched`, when given, keeps the pieces' copies stretched to the pixels they cover.
    TextRenderer(SDL_Renderer* renderer, FontCache& fonts, StretchCache* stretched = nullptr)
        : renderer_(renderer), fonts_(fonts), stretched_(stretched) {}
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // `toPixels` maps the label's own space to window pixels; `unitPixels` is the letterbox's
    // pixels per canvas unit, which sets the font's pixel size.
    // A `maxPixels` above zero caps the font's pixel size (a size group's shared size).
    void Draw(const TextLabel& label, const Affine& toPixels, Vec2 size, float unitPixels,
              uint64_t stamp, int maxPixels = 0);
    // Drops what was not used at `stamp` once the caches hold more than `keep` entries, or
    // their textures more than `keepBytes` of pixels (a label at many sizes is many textures).
    void Trim(uint64_t stamp, size_t keep, uint64_t keepBytes = UINT64_MAX);
    uint64_t created() const { return created_; }
    size_t textures() const { return textures_.size(); }
    uint64_t textureBytes() const { return textureBytes_; }

    // The laid-out block of a label, for tests and for the layout cache.
    struct Block {
        std::string font;  // resolved resource name
        int pixelSize = 0;
        float lineSkip = 0, lineHeight = 0;
        std::vector<TextLine> lines;
        uint64_t used = 0;
    };
    const Block* Layout(const TextLabel& label, Vec2 size, float unitPixels, uint64_t stamp,
                        int maxPixels = 0);

  private:
    struct Piece {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t used = 0;
    };
    const Piece* PieceTexture(const std::string& font, int pixelSize, int outline,
                              const std::string& utf8, uint64_t stamp);
    SDL_Renderer* renderer_;
    FontCache& fonts_;
    StretchCache* stretched_;
    std::unordered_map<std::string, Block> layouts_;
    std::unordered_map<std::string, Piece> textures_;
    uint64_t created_ = 0;
    uint64_t textureBytes_ = 0;
    static uint64_t Bytes(const Piece& p) { return uint64_t{4} * p.width * p.height; }
};
