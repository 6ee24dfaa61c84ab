// Renders pictures through SDL2_image exactly as the game loads them (IMG_Load, so SVGs go
// through nanosvg) and writes PNGs, one per picture or a contact sheet of many, to check art.
//
// Build: g++ -std=c++20 -O2 tools/svg_preview/svg_preview.cpp -o /tmp/svg_preview
//            $(pkg-config --cflags --libs SDL2_image sdl2)   (one line)
// Use:   svg_preview IN.svg OUT.png
//        svg_preview --sheet OUT.png [--cell N] [--cols N] [--tint RRGGBB] [--bg RRGGBB]
//                    [--stack] IN...
// --stack draws every input into the first cell, to check layers that share one canvas.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
};

bool ParseHex(const std::string& s, Rgb& out) {
    if (s.size() != 6) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 16);
    if (*end != '\0') return false;
    out = {int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)};
    return true;
}

// Every surface is handled as RGBA32 so pixel maths can index bytes directly.
SDL_Surface* LoadRgba(const char* path) {
    SDL_Surface* raw = IMG_Load(path);
    if (!raw) {
        std::fprintf(stderr, "svg_preview: %s: %s\n", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

// Area-averaged downscale with premultiplied alpha, so shrunk thumbnails keep clean edges
// (the renderer's linear filtering looks close to this), then a multiply tint like the engine's.
void DrawInto(SDL_Surface* dst, const SDL_Surface* src, int x0, int y0, int w, int h, Rgb tint) {
    const auto* sp = static_cast<const uint8_t*>(src->pixels);
    auto* dp = static_cast<uint8_t*>(dst->pixels);
    for (int y = 0; y < h; ++y) {
        int sy0 = y * src->h / h, sy1 = std::max(sy0 + 1, (y + 1) * src->h / h);
        for (int x = 0; x < w; ++x) {
            int sx0 = x * src->w / w, sx1 = std::max(sx0 + 1, (x + 1) * src->w / w);
            double r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    const uint8_t* p = sp + sy * src->pitch + sx * 4;
                    double pa = p[3] / 255.0;
                    r += p[0] * pa;
                    g += p[1] * pa;
                    b += p[2] * pa;
                    a += pa;
                    ++n;
                }
            }
            if (a <= 0) continue;
            double alpha = a / n;
            double cr = r / a * tint.r / 255.0, cg = g / a * tint.g / 255.0,
                   cb = b / a * tint.b / 255.0;
            uint8_t* q = dp + (y0 + y) * dst->pitch + (x0 + x) * 4;
            q[0] = uint8_t(cr * alpha + q[0] * (1 - alpha) + 0.5);
            q[1] = uint8_t(cg * alpha + q[1] * (1 - alpha) + 0.5);
            q[2] = uint8_t(cb * alpha + q[2] * (1 - alpha) + 0.5);
            q[3] = 255;
        }
    }
}

// A checkerboard shows transparency; a plain colour shows how white art sits on a button.
void FillBackground(SDL_Surface* s, bool checker, Rgb bg) {
    auto* p = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            uint8_t* q = p + y * s->pitch + x * 4;
            Rgb c = bg;
            if (checker) c = ((x / 12 + y / 12) % 2) ? Rgb{205, 205, 205} : Rgb{240, 240, 240};
            q[0] = uint8_t(c.r);
            q[1] = uint8_t(c.g);
            q[2] = uint8_t(c.b);
            q[3] = 255;
        }
    }
}

int Single(const char* in, const char* out) {
    SDL_Surface* s = LoadRgba(in);
    if (!s) return 1;
    std::printf("%s: %dx%d\n", in, s->w, s->h);
    int rc = IMG_SavePNG(s, out) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "svg_preview: %s: %s\n", out, IMG_GetError());
    SDL_FreeSurface(s);
    return rc;
}

int Sheet(int argc, char** argv) {
    const char* out = argv[2];
    int cell = 160, cols = 6;
    Rgb tint{255, 255, 255}, bg{0, 0, 0};
    bool checker = true, stack = false;
    std::vector<const char*> inputs;
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--cell" && i + 1 < argc) {
            cell = std::max(16, std::atoi(argv[++i]));
        } else if (a == "--cols" && i + 1 < argc) {
            cols = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--tint" && i + 1 < argc) {
            if (!ParseHex(argv[++i], tint)) return std::fprintf(stderr, "bad --tint\n"), 2;
        } else if (a == "--stack") {
            stack = true;
        } else if (a == "--bg" && i + 1 < argc) {
            if (!ParseHex(argv[++i], bg)) return std::fprintf(stderr, "bad --bg\n"), 2;
            checker = false;
        } else {
            inputs.push_back(argv[i]);
        }
    }
    if (inputs.empty()) return std::fprintf(stderr, "no inputs\n"), 2;
    const int pad = 8;
    int cells = stack ? 1 : int(inputs.size());
    cols = std::min(cols, cells);
    int rows = (cells + cols - 1) / cols;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, cols * (cell + pad) + pad, rows * (cell + pad) + pad, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return 1;
    FillBackground(sheet, checker, bg);
    int failures = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
        SDL_Surface* s = LoadRgba(inputs[i]);
        if (!s) {
            ++failures;
            continue;
        }
        double k = std::min(double(cell) / s->w, double(cell) / s->h);
        int w = std::max(1, int(s->w * k)), h = std::max(1, int(s->h * k));
        int at = stack ? 0 : int(i);
        int cx = pad + (at % cols) * (cell + pad), cy = pad + (at / cols) * (cell + pad);
        DrawInto(sheet, s, cx + (cell - w) / 2, cy + (cell - h) / 2, w, h, tint);
        std::printf("%2zu  %-40s %dx%d\n", i, inputs[i], s->w, s->h);
        SDL_FreeSurface(s);
    }
    if (IMG_SavePNG(sheet, out) != 0) {
        std::fprintf(stderr, "svg_preview: %s: %s\n", out, IMG_GetError());
        ++failures;
    }
    SDL_FreeSurface(sheet);
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--sheet") return Sheet(argc, argv);
    if (argc == 3) return Single(argv[1], argv[2]);
    std::fprintf(stderr,
                 "usage: svg_preview IN OUT.png\n"
                 "       svg_preview --sheet OUT.png [--cell N] [--cols N] [--tint RRGGBB]"
                 " [--bg RRGGBB] [--stack] IN...\n");
    return 2;
}
