// SDL drawing primitives in local coordinates.
#include "draw_util.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "direct_fill.h"
#include "stretch_cache.h"

namespace draw_util {

namespace {
constexpr float kPi = 3.14159265358979f;

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// SDL's software renderer, which draws the screenshots, cuts every position and size it is
// given down to a whole pixel, each on its own. Other renderers (WebGL in a page, a GPU window)
// would place an edge at a fraction of a pixel and filter it across two: cut down here the
// same way, they draw the software renderer's picture (which is left to do its own cutting).
float Whole(float v) {
    constexpr float kFar = 1 << 30;  // far off the screen either way, and an int still
    return static_cast<float>(static_cast<int>(std::clamp(v, -kFar, kFar)));
}
SDL_FRect Whole(const SDL_FRect& f) {
    return {Whole(f.x), Whole(f.y), Whole(f.w), Whole(f.h)};
}

// Two triangles (0 1 2) and (0 2 3) that make a rectangle along the pixel axes are filled by
// the software renderer as that rectangle, its top left corner and its size each cut down on
// their own (so not always the pixels its corners, cut down, would bound): its test on four
// corners, and the rectangle it then fills (empty for none), or nothing for any other shape.
std::optional<SDL_Rect> SoftwareQuad(const SDL_Vertex* v) {
    const int prev[3] = {0, 1, 2}, k[3] = {0, 2, 3};
    auto x = [v](int i) { return v[i].position.x; };
    auto y = [v](int i) { return v[i].position.y; };
    auto atOrBefore = [&](int i, int j) { return x(i) <= x(j) && y(i) <= y(j); };
    auto atOrAfter = [&](int i, int j) { return x(i) >= x(j) && y(i) >= y(j); };
    const int a = atOrBefore(k[0], k[1]) ? (atOrBefore(k[0], k[2]) ? k[0] : k[2])
                                         : (atOrBefore(k[1], k[2]) ? k[1] : k[2]);
    const int b = atOrAfter(k[0], k[1]) ? (atOrAfter(k[0], k[2]) ? k[0] : k[2])
                                        : (atOrAfter(k[1], k[2]) ? k[1] : k[2]);
    auto third = [&](const int(&t)[3]) {
        return t[0] != a && t[0] != b ? t[0] : t[1] != a && t[1] != b ? t[1] : t[2];
    };
    auto rightAngled = [&](int c) {
        return (x(a) == x(c) && y(b) == y(c)) || (y(a) == y(c) && x(b) == x(c));
    };
    if (!rightAngled(third(k)) || !rightAngled(third(prev))) return std::nullopt;
    const float w = x(b) - x(a), h = y(b) - y(a);
    if (w == 0 || h == 0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{static_cast<int>(Whole(x(a))), static_cast<int>(Whole(y(a))),
                    std::max(static_cast<int>(Whole(w)), 1),
                    std::max(static_cast<int>(Whole(h)), 1)};
}

// For a renderer other than the software one: fills the four corners at `v` as the software
// one would when they make a rectangle, and tells whether they did.
bool FilledAsSoftware(SDL_Renderer* r, const SDL_Vertex* v) {
    std::optional<SDL_Rect> box = SoftwareQuad(v);
    if (!box) return false;
    if (box->w > 0 && box->h > 0) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, v->color.r, v->color.g, v->color.b, v->color.a);
        SDL_RenderFillRect(r, &*box);
    }
    return true;
}

// For a renderer other than the software one: the corners of triangles cut down as the
// software one cuts them.
void CutDown(SDL_Vertex* v, size_t n) {
    for (size_t i = 0; i < n; ++i) v[i].position = {Whole(v[i].position.x), Whole(v[i].position.y)};
}
}  // namespace

float PixelsPerUnit(const Affine& m) {
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

void Texture(SDL_Renderer* r, SDL_Texture* tex, const Affine& m, const Rect& local, Color tint,
             StretchCache* stretched) {
    if (!tex || tint.a <= 0) return;
    SDL_Color c = ToSdl(tint);
    if (m.IsAxisAligned() && m.a > 0 && m.d > 0) {
        Vec2 p = m.Apply(local.Min());
        SDL_FRect dst = Whole(SDL_FRect{p.x, p.y, local.w * m.a, local.h * m.d});
        // Drawn on whole pixels: at the size its copy is stretched to.
        if (stretched) tex = stretched->At(tex, static_cast<int>(dst.w), static_cast<int>(dst.h));
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        SDL_RenderCopyF(r, tex, nullptr, &dst);
        return;
    }
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    // Turned or mirrored: SDL turns about the destination's centre, clockwise in degrees.
    Vec2 centre = m.Apply(local.Center());
    float sx = std::hypot(m.a, m.c), sy = std::hypot(m.b, m.d);
    float angle = std::atan2(m.c, m.a) * 180.0f / kPi;
    bool mirrored = m.a * m.d - m.b * m.c < 0;
    float w = local.w * sx, h = local.h * sy;
    SDL_FRect dst = Whole(SDL_FRect{centre.x - w / 2, centre.y - h / 2, w, h});
    // The turn's centre as SDL would take it from the uncut size.
    SDL_FPoint pivot{w / 2, h / 2};
    SDL_RenderCopyExF(r, tex, nullptr, &dst, angle, &pivot,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

SDL_Rect WholePixels(const Affine& m, const Rect& local) {
    const Vec2 a = m.Apply(local.Min()), b = m.Apply({local.x + local.w, local.y + local.h});
    const int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
    const int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
    return {x0, y0, static_cast<int>(std::lround(std::max(a.x, b.x))) - x0,
            static_cast<int>(std::lround(std::max(a.y, b.y))) - y0};
}

void TextureOnto(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& pixels, Color tint,
                 StretchCache* stretched) {
    if (!tex || tint.a <= 0 || pixels.w <= 0 || pixels.h <= 0) return;
    if (stretched) tex = stretched->At(tex, pixels.w, pixels.h);
    SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_RenderCopy(r, tex, nullptr, &pixels);
}

bool IsSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void TexelsOnto(SDL_Renderer* r, SDL_Texture* tex, int width, int height, const SDL_Rect& src,
                const SDL_Rect& pixels, Color tint) {
    if (!tex || tint.a <= 0 || pixels.w <= 0 || pixels.h <= 0 || width <= 0 || height <= 0) return;
    SDL_Color c = ToSdl(tint);
    if (IsSoftware(r) || (src.w > 1 && src.h > 1)) {
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        SDL_RenderCopy(r, tex, &src, &pixels);
        return;
    }
    // Sampled at the one texel's centre across, over the texels' edges along.
    auto span = [](int at, int n, int size) {
        return n == 1 ? std::pair{(at + 0.5f) / size, (at + 0.5f) / size}
                      : std::pair{float(at) / size, float(at + n) / size};
    };
    const auto [u0, u1] = span(src.x, src.w, width);
    const auto [v0, v1] = span(src.y, src.h, height);
    const float x0 = float(pixels.x), y0 = float(pixels.y), x1 = float(pixels.x + pixels.w),
                y1 = float(pixels.y + pixels.h);
    const SDL_Vertex v[4] = {{{x0, y0}, c, {u0, v0}},
                             {{x1, y0}, c, {u1, v0}},
                             {{x1, y1}, c, {u1, v1}},
                             {{x0, y1}, c, {u0, v1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, tex, v, 4, idx, 6);
}

void Polygon(SDL_Renderer* r, const Affine& m, const std::vector<Vec2>& local, Color color) {
    if (local.size() < 3 || color.a <= 0) return;
    SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> verts;
    verts.reserve(local.size());
    for (Vec2 p : local) {
        Vec2 q = m.Apply(p);
        verts.push_back({{q.x, q.y}, c, {0, 0}});
    }
    if (!IsSoftware(r)) {
        if (verts.size() == 4 && FilledAsSoftware(r, verts.data())) return;
        CutDown(verts.data(), verts.size());
    }
    std::vector<int> idx;
    idx.reserve((local.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(local.size()); ++i)
        idx.insert(idx.end(), {0, i, i + 1});
    SDL_RenderGeometry(r, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

namespace {
// The pixel rectangle of a local one under an axis-aligned map, or nothing.
std::optional<SDL_FRect> AlignedPixels(const Affine& m, const Rect& l) {
    if (!m.IsAxisAligned()) return std::nullopt;
    Vec2 a = m.Apply(l.Min()), b = m.Apply({l.x + l.w, l.y + l.h});
    return SDL_FRect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                     std::fabs(b.y - a.y)};
}

void Fill(DirectFill& fill, const SDL_FRect& f, SDL_Color c) {
    // Edges rounded to whole pixels the same way for every piece, so pieces that meet leave
    // no seam and do not overlap.
    int x0 = static_cast<int>(std::lround(f.x)), y0 = static_cast<int>(std::lround(f.y));
    int x1 = static_cast<int>(std::lround(f.x + f.w)),
        y1 = static_cast<int>(std::lround(f.y + f.h));
    SDL_Rect px{x0, y0, x1 - x0, y1 - y0};
    if (px.w <= 0 || px.h <= 0) return;
    fill.Fill(&px, c.r, c.g, c.b, c.a);
}

// A quarter disc as a fan from its centre, from angle a0 over a quarter turn.
void QuarterFan(SDL_Renderer* r, const Affine& m, Vec2 centre, float radius, float a0, int seg,
                Color color) {
    std::vector<Vec2> pts{centre};
    for (int i = 0; i <= seg; ++i) {
        float a = a0 + (kPi / 2) * i / seg;
        pts.push_back({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
    }
    Polygon(r, m, pts, color);
}
}  // namespace

void FillRect(DirectFill& fill, SDL_Renderer* r, const Affine& m, const Rect& l, Color color) {
    if (color.a <= 0) return;
    if (auto px = AlignedPixels(m, l)) return Fill(fill, *px, ToSdl(color));
    Polygon(r, m, RectPoints(l), color);
}

void FillRoundRect(DirectFill& fill, SDL_Renderer* r, const Affine& m, const Rect& l, float radius,
                   Color color) {
    if (color.a <= 0) return;
    float ppu = PixelsPerUnit(m);
    radius = std::clamp(radius, 0.0f, std::min(l.w, l.h) / 2);
    if (radius * ppu < 0.5f) return FillRect(fill, r, m, l, color);
    if (!m.IsAxisAligned()) return Polygon(r, m, RoundRectPoints(l, radius, ppu), color);
    // Three rectangles and four corner fans that do not overlap, all on whole pixels, so a
    // faded shape stays even and no seam shows where the pieces meet.
    SDL_FRect f = *AlignedPixels(m, l);
    int x0 = static_cast<int>(std::lround(f.x)), y0 = static_cast<int>(std::lround(f.y));
    int x1 = static_cast<int>(std::lround(f.x + f.w)),
        y1 = static_cast<int>(std::lround(f.y + f.h));
    int rp = std::min(static_cast<int>(std::lround(radius * ppu)), std::min(x1 - x0, y1 - y0) / 2);
    SDL_Color c = ToSdl(color);
    auto piece = [&](int x, int y, int w, int h) {
        Fill(fill, SDL_FRect{float(x), float(y), float(w), float(h)}, c);
    };
    piece(x0 + rp, y0, x1 - x0 - 2 * rp, y1 - y0);
    piece(x0, y0 + rp, rp, y1 - y0 - 2 * rp);
    piece(x1 - rp, y0 + rp, rp, y1 - y0 - 2 * rp);
    int seg = std::clamp((rp + 1) / 2, 3, 24);
    const Affine pixels;
    const float fr = static_cast<float>(rp);
    QuarterFan(r, pixels, {float(x1 - rp), float(y0 + rp)}, fr, -kPi / 2, seg, color);
    QuarterFan(r, pixels, {float(x1 - rp), float(y1 - rp)}, fr, 0, seg, color);
    QuarterFan(r, pixels, {float(x0 + rp), float(y1 - rp)}, fr, kPi / 2, seg, color);
    QuarterFan(r, pixels, {float(x0 + rp), float(y0 + rp)}, fr, kPi, seg, color);
}

std::vector<Vec2> RectPoints(const Rect& l) {
    return {{l.x, l.y}, {l.x + l.w, l.y}, {l.x + l.w, l.y + l.h}, {l.x, l.y + l.h}};
}

namespace {
int ArcSegments(float radiusPixels, int lo, int hi) {
    return std::clamp(static_cast<int>(std::ceil(radiusPixels / 2.0f)), lo, hi);
}
}  // namespace

std::vector<Vec2> RoundRectPoints(const Rect& l, float radius, float ppu) {
    radius = std::clamp(radius, 0.0f, std::min(l.w, l.h) / 2);
    if (radius * ppu < 0.5f) return RectPoints(l);
    int seg = ArcSegments(radius * ppu, 3, 24);
    std::vector<Vec2> pts;
    // Corner centres clockwise from the top right; each arc sweeps a quarter turn.
    const Vec2 centres[4] = {{l.x + l.w - radius, l.y + radius},
                             {l.x + l.w - radius, l.y + l.h - radius},
                             {l.x + radius, l.y + l.h - radius},
                             {l.x + radius, l.y + radius}};
    for (int k = 0; k < 4; ++k) {
        float start = -kPi / 2 + k * kPi / 2;
        for (int i = 0; i <= seg; ++i) {
            float a = start + (kPi / 2) * i / seg;
            pts.push_back(
                {centres[k].x + std::cos(a) * radius, centres[k].y + std::sin(a) * radius});
        }
    }
    return pts;
}

std::vector<Vec2> EllipsePoints(const Rect& l, float ppu) {
    float rx = l.w / 2, ry = l.h / 2;
    int seg = ArcSegments(std::max(rx, ry) * ppu * 2, 16, 128);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(seg));
    for (int i = 0; i < seg; ++i) {
        float a = 2 * kPi * i / seg;
        pts.push_back({l.x + rx + std::cos(a) * rx, l.y + ry + std::sin(a) * ry});
    }
    return pts;
}

void Squares(SDL_Renderer* r, const Affine& m, const std::vector<Square>& squares) {
    const bool software = IsSoftware(r);
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    verts.reserve(squares.size() * 4);
    idx.reserve(squares.size() * 6);
    auto flush = [&] {
        if (!idx.empty())
            SDL_RenderGeometry(r, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                               static_cast<int>(idx.size()));
        verts.clear(), idx.clear();
    };
    for (const Square& s : squares) {
        if (s.color.a <= 0) continue;
        SDL_Color c = ToSdl(s.color);
        float rad = -s.angle * kPi / 180.0f;  // counter-clockwise on a y-down screen
        float cs = std::cos(rad) * s.size / 2, sn = std::sin(rad) * s.size / 2;
        const size_t base = verts.size();
        const Vec2 corners[4] = {
            {-cs + sn, -sn - cs}, {cs + sn, sn - cs}, {cs - sn, sn + cs}, {-cs - sn, -sn + cs}};
        for (Vec2 k : corners) {
            Vec2 q = m.Apply(s.centre + k);
            verts.push_back({{q.x, q.y}, c, {0, 0}});
        }
        if (!software && SoftwareQuad(&verts[base])) {
            // An unturned square is a rectangle, filled in its turn among the others.
            SDL_Vertex square[4];
            std::copy_n(verts.begin() + static_cast<std::ptrdiff_t>(base), 4, square);
            verts.resize(base);
            flush();
            FilledAsSoftware(r, square);
            continue;
        }
        if (!software) CutDown(&verts[base], 4);
        const int b = static_cast<int>(base);
        idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    flush();
}

}  // namespace draw_util
