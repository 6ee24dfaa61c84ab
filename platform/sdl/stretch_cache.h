// Copies of textures stretched to the whole-pixel sizes they are drawn at. SDL's software
// renderer stretches a texture drawn off its own size into a fresh buffer on every frame
// before blending it; text pieces and pictures mostly are, by a pixel or more. Drawing a kept
// copy instead does the very same blend of the very same stretched pixels, once stretched.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

class StretchCache {
  public:
    // Does nothing (At answers the texture itself) unless `renderer` is a software one.
    explicit StretchCache(SDL_Renderer* renderer);
    ~StretchCache();
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;

    // What to draw for `texture` on `width` x `height` whole pixels: its copy stretched to
    // that size, made now if need be, or the texture itself when no copy is needed or could
    // be made. A copy takes the texture's blend mode; the caller sets its tint.
    SDL_Texture* At(SDL_Texture* texture, int width, int height);
    // The drawing copies are now used for (a copy unused at a trim may go).
    void SetStamp(uint64_t stamp) { stamp_ = stamp; }
    // `texture` is about to be destroyed: its copies go first (another texture may be made
    // at its address).
    void Forget(SDL_Texture* texture);
    // Drops copies not used at `stamp` once they take more than `keepBytes`.
    void Trim(uint64_t stamp, uint64_t keepBytes);
    uint64_t bytes() const { return bytes_; }

  private:
    struct Copy {
        SDL_Texture* texture;
        uint64_t used;
    };
    SDL_Renderer* renderer_;
    bool software_ = false;
    std::map<std::tuple<SDL_Texture*, int, int>, Copy> copies_;
    uint64_t bytes_ = 0;
    uint64_t stamp_ = 0;
};
