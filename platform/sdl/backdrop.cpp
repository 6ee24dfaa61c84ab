// The copy below a cover, row by row (a window's rows may be padded).
#include "backdrop.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace {
// Four bytes a pixel is required because pixels_ holds one uint32_t for each.
bool Fits(const SDL_Surface* s) {
    return s && s->format && s->format->BytesPerPixel == 4 && s->w > 0 && s->h > 0;
}
}  // namespace

bool Backdrop::Restore(SDL_Surface* surface, uint64_t signature) {
    if (!kept_ || *kept_ != signature || !Fits(surface) || surface->w != width_ ||
        surface->h != height_ || surface->format->format != format_)
        return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    auto* base = static_cast<unsigned char*>(surface->pixels);
    const size_t row = size_t(width_) * 4;
    // The surface steps by pitch, in bytes, while the copy is packed and steps by width_ elements,
    // so padding is never copied.
    for (int y = 0; y < height_; ++y)
        std::memcpy(base + ptrdiff_t{y} * surface->pitch, pixels_.data() + size_t(y) * width_, row);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

void Backdrop::Offer(SDL_Surface* surface, uint64_t signature) {
    const bool again = seen_ == signature;
    seen_ = signature;
    // Offered 5, 5, 5, the first call only records the signature, the second copies and the third
    // stops here; 5, 6, 5, 6 never copies.
    if (!again || kept_ == signature || !Fits(surface)) return;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    // Changed only once the lock has succeeded, so a failed lock leaves the earlier picture and
    // its kept_ signature still matching.
    width_ = surface->w;
    height_ = surface->h;
    format_ = surface->format->format;
    pixels_.resize(size_t(width_) * height_);
    const auto* base = static_cast<const unsigned char*>(surface->pixels);
    const size_t row = size_t(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::memcpy(pixels_.data() + size_t(y) * width_, base + ptrdiff_t{y} * surface->pitch, row);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    kept_ = signature;
}

void Backdrop::Clear() {
    kept_.reset();
    seen_.reset();
    // Swapping with an empty temporary frees the storage, whereas clear() would keep the capacity.
    std::vector<uint32_t>().swap(pixels_);
}
