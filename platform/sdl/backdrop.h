// A copy of the picture below a full-window cover (a fade, a dim). While only the cover and
// what lies over it change, a frame starts from the copy instead of drawing the scene again:
// on a software renderer that is most of a fade frame's time.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Surface;

class Backdrop {
  public:
    // Puts the kept picture back into `surface` when it was kept for `signature` from a
    // surface of the same size and format; false, with the surface untouched, otherwise.
    bool Restore(SDL_Surface* surface, uint64_t signature);
    // The surface holds the picture of `signature`: it is kept when the same signature came
    // just before (a picture seen once is usually moving, and copying it would be waste).
    void Offer(SDL_Surface* surface, uint64_t signature);
    // Forgets the picture and hands its memory back.
    void Clear();

  private:
    std::vector<uint32_t> pixels_;
    int width_ = 0, height_ = 0;
    uint32_t format_ = 0;
    std::optional<uint64_t> kept_;  // the signature of the picture in pixels_
    std::optional<uint64_t> seen_;  // the one offered last
};
