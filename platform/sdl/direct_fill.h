// Plain rectangle fills written straight into a software renderer's pixels. SDL's software
// renderer blends a fill one channel at a time with a division each; a fade over a desktop
// window took 10 ms that way. These give the very same pixels several times faster.
#pragma once

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

// Fills `rect` of `surface` (all of it when null) with r, g, b at alpha `a`, exactly as
// SDL_RenderFillRect with SDL_BLENDMODE_BLEND would on a software renderer drawing into it.
// False, with nothing drawn, for a pixel format other than 32-bit XRGB or ARGB.
bool BlendFillSurface(SDL_Surface* surface, const SDL_Rect* rect, unsigned char r, unsigned char g,
                      unsigned char b, unsigned char a);

// Fills for one renderer: straight into its pixels when it is a software one drawing into a
// window or a surface whose format BlendFillSurface knows, else through the renderer.
class DirectFill {
  public:
    // `surface`: the surface a software renderer was made on; null for a window's renderer.
    DirectFill(SDL_Renderer* renderer, SDL_Surface* surface);
    // Fills `rect` (the whole output when null), blended as the renderer's BLEND mode does.
    void Fill(const SDL_Rect* rect, unsigned char r, unsigned char g, unsigned char b,
              unsigned char a);

    // The pixels a software renderer draws into, for this frame; null for any other renderer
    // or where they cannot be reached (a hidden window).
    SDL_Surface* Pixels();

  private:
    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    SDL_Window* window_ = nullptr;  // a software renderer's window, whose surface it draws on
    bool software_ = false;
};
