// Blended fills in SDL's own arithmetic, two channels to a word.
#include "direct_fill.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
// floor(v / 255) in each 16-bit half of `v`, for halves up to 255 * 255: exact there, and no
// half carries into the other.
uint32_t Div255Pairs(uint32_t v) {
    return ((v + 0x00010001u + ((v >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

uint8_t Mul255(unsigned x, unsigned y) {
    return static_cast<uint8_t>(x * y / 255);
}

uint32_t BlendPixel(uint32_t p, uint32_t keep, uint32_t add, uint32_t mask) {
    const uint32_t rb = Div255Pairs((p & 0x00FF00FFu) * keep);
    const uint32_t ag = Div255Pairs(((p >> 8) & 0x00FF00FFu) * keep);
    return ((rb | (ag << 8)) + add) & mask;
}

// One row, four pixels at a time where the processor has SSE2: the same sums, one channel to
// each 16-bit lane.
void BlendRow(uint32_t* row, int width, uint32_t keep, uint32_t add, uint32_t mask) {
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep16 = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i add8 = _mm_set1_epi32(static_cast<int>(add));
    const __m128i mask8 = _mm_set1_epi32(static_cast<int>(mask));
    auto div255 = [&](__m128i v) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
    };
    for (; x + 4 <= width; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + x);
        const __m128i p = _mm_loadu_si128(at);
        const __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), keep16));
        const __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), keep16));
        const __m128i out = _mm_add_epi8(_mm_packus_epi16(lo, hi), add8);
        _mm_storeu_si128(at, _mm_and_si128(out, mask8));
    }
#endif
    for (; x < width; ++x) row[x] = BlendPixel(row[x], keep, add, mask);
}
}  // namespace

bool BlendFillSurface(SDL_Surface* surface, const SDL_Rect* rect, unsigned char r, unsigned char g,
                      unsigned char b, unsigned char a) {
    if (!surface || !surface->format) return false;
    const SDL_PixelFormat& f = *surface->format;
    if (f.BytesPerPixel != 4 || f.Rmask != 0x00FF0000u || f.Gmask != 0x0000FF00u ||
        f.Bmask != 0x000000FFu || (f.Amask != 0 && f.Amask != 0xFF000000u))
        return false;
    SDL_Rect area = surface->clip_rect;
    if (rect && !SDL_IntersectRect(rect, &surface->clip_rect, &area)) return true;
    if (area.w <= 0 || area.h <= 0) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;

    // Each channel becomes floor(x * (255 - a) / 255) plus the colour premultiplied by a, as
    // SDL's blended fill computes it; without an alpha channel the top byte is written as 0.
    const uint32_t keep = 255u - a;
    const uint32_t add = (uint32_t{a} << 24) | (uint32_t{Mul255(r, a)} << 16) |
                         (uint32_t{Mul255(g, a)} << 8) | Mul255(b, a);
    const uint32_t mask = f.Amask ? 0xFFFFFFFFu : 0x00FFFFFFu;
    auto* base = static_cast<unsigned char*>(surface->pixels);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(base + ptrdiff_t{y} * surface->pitch) + area.x;
        if (keep == 0) {
            const uint32_t solid = add & mask;
            for (int x = 0; x < area.w; ++x) row[x] = solid;
            continue;
        }
        BlendRow(row, area.w, keep, add, mask);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

DirectFill::DirectFill(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
    SDL_RendererInfo info;
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) && info.name &&
                std::strcmp(info.name, "software") == 0;
    if (software_ && !surface_) window_ = SDL_RenderGetWindow(renderer);
}

SDL_Surface* DirectFill::Pixels() {
    // A target texture (a driven picture resized) holds pixels of the renderer's own.
    if (!software_ || SDL_GetRenderTarget(renderer_)) return nullptr;
    if (surface_) return surface_;
    // A hidden or minimised window draws nothing through the renderer either.
    if (!window_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)))
        return nullptr;
    // The software renderer draws on the window's surface and fetches it the same way.
    return SDL_GetWindowSurface(window_);
}

void DirectFill::Fill(const SDL_Rect* rect, unsigned char r, unsigned char g, unsigned char b,
                      unsigned char a) {
    if (a == 0) return;
    if (rect && (rect->w <= 0 || rect->h <= 0)) return;
    // What the renderer has queued lies below this fill: it goes first.
    SDL_RenderFlush(renderer_);
    if (SDL_Surface* target = Pixels(); target && BlendFillSurface(target, rect, r, g, b, a))
        return;
    // Opaque fills skip blending: the software renderer then writes whole rows at once.
    SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderFillRect(renderer_, rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}
