// Drawing primitives over SDL_Renderer that take a local rectangle and an affine map to pixels:
// textures (straight, flipped or turned), filled convex polygons and batches of small squares.
#pragma once

#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

class DirectFill;
class StretchCache;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace draw_util {

// Draws the texture over the local rectangle, tinted and faded by `tint`; unturned, from its
// copy stretched to the pixels it covers when `stretched` keeps one.
void Texture(SDL_Renderer* r, SDL_Texture* tex, const Affine& toPixels, const Rect& local,
             Color tint, StretchCache* stretched = nullptr);
// The pixels an unturned local rectangle covers, its edges rounded (SDL's software renderer
// would cut a position and a size down each on its own, leaving up to two pixels bare).
SDL_Rect WholePixels(const Affine& toPixels, const Rect& local);
// Draws the texture onto whole pixels, tinted and faded by `tint`.
void TextureOnto(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& pixels, Color tint,
                 StretchCache* stretched = nullptr);
// Stretches the texels `src` of a texture `width` x `height` over whole pixels, tinted and
// faded by `tint`. Where `src` is one texel across, that texel alone fills the span: a filtering
// renderer would blend in its neighbour outside `src`, the software renderer never does.
void TexelsOnto(SDL_Renderer* r, SDL_Texture* tex, int width, int height, const SDL_Rect& src,
                const SDL_Rect& pixels, Color tint);
// SDL's software renderer (screenshots, a machine without a GPU).
bool IsSoftware(SDL_Renderer* r);

// Fills the convex polygon given by local points (in order around it).
void Polygon(SDL_Renderer* r, const Affine& toPixels, const std::vector<Vec2>& local, Color color);

// Fills a rectangle, or a rectangle with rounded corners; axis-aligned maps take rectangle fills
// through `fill`, as the software renderer fills rectangles far faster than triangles.
void FillRect(DirectFill& fill, SDL_Renderer* r, const Affine& toPixels, const Rect& local,
              Color color);
void FillRoundRect(DirectFill& fill, SDL_Renderer* r, const Affine& toPixels, const Rect& local,
                   float radius, Color color);

// Outline of a rectangle, a rounded rectangle or an ellipse filling `local`, as polygon points.
std::vector<Vec2> RectPoints(const Rect& local);
std::vector<Vec2> RoundRectPoints(const Rect& local, float radius, float pixelsPerUnit);
std::vector<Vec2> EllipsePoints(const Rect& local, float pixelsPerUnit);

struct Square {
    Vec2 centre;  // local
    float size;
    float angle;  // degrees, counter-clockwise like node rotation
    Color color;
};
// One batch for many small turned squares (particles).
void Squares(SDL_Renderer* r, const Affine& toPixels, const std::vector<Square>& squares);

// How many pixels one local unit covers along each axis, on average.
float PixelsPerUnit(const Affine& toPixels);

}  // namespace draw_util
