// Large SVGs rasterised in bands: put back together, the bands give the picture rasterised in
// one piece, for the shipped pictures and for roots with an offset or scaled viewBox; roots the
// narrowing cannot be sure of give no band.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/sdl_system.h"
#include "platform/svg_bands.h"
#include "read_file.h"

namespace {
SDL_Surface* Rasterise(const std::string& svg, int width) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, 8192);
    SDL_RWclose(rw);
    return s;
}

// The largest difference of any channel between the whole raster and its bands put together;
// -1 when a band is missing or of the wrong size.
int LargestDifference(const std::string& svg, int width, int bands) {
    SDL_Surface* whole = Rasterise(svg, width);
    if (!whole) return -1;
    int worst = 0;
    for (int i = 0; i < bands && worst >= 0; ++i) {
        const int first = whole->h * i / bands, rows = whole->h * (i + 1) / bands - first;
        auto document = SvgBandDocument(svg, width, first, rows);
        SDL_Surface* band = document ? Rasterise(*document, width) : nullptr;
        if (!band || band->w != whole->w || band->h < rows) {
            worst = -1;
        } else {
            for (int y = 0; y < rows; ++y) {
                auto* a = static_cast<const Uint8*>(whole->pixels) + (first + y) * whole->pitch;
                auto* b = static_cast<const Uint8*>(band->pixels) + y * band->pitch;
                for (int x = 0; x < whole->w * 4; ++x)
                    worst = std::max(worst, std::abs(a[x] - b[x]));
            }
        }
        SDL_FreeSurface(band);
    }
    SDL_FreeSurface(whole);
    return worst;
}

std::string ResourceSvg(const std::string& name) {
    return ReadWholeFile(std::string(QUARTET_TEST_RESOURCES) + "/" + name + ".svg");
}

// Shapes, strokes and both kinds of gradient across every band edge, under a viewBox that
// neither starts at 0 nor is drawn at its own size.
const std::string kOffset =
    "<?xml version=\"1.0\"?>\n<!-- a test picture -->\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400px\" height=\"800\" "
    "viewBox=\"-50 100 200 400\">"
    "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
    "<stop offset=\"0\" stop-color=\"#204080\"/><stop offset=\"1\" stop-color=\"#F0C040\"/>"
    "</linearGradient><radialGradient id=\"r\" gradientUnits=\"userSpaceOnUse\" cx=\"50\" "
    "cy=\"300\" r=\"150\"><stop offset=\"0\" stop-color=\"#FFFFFF\" stop-opacity=\"0.6\"/>"
    "<stop offset=\"1\" stop-color=\"#FFFFFF\" stop-opacity=\"0\"/></radialGradient></defs>"
    "<rect x=\"-50\" y=\"100\" width=\"200\" height=\"400\" fill=\"url(#g)\"/>"
    "<rect x=\"-50\" y=\"100\" width=\"200\" height=\"400\" fill=\"url(#r)\"/>"
    "<circle cx=\"50\" cy=\"300\" r=\"77.7\" fill=\"none\" stroke=\"#102030\" "
    "stroke-width=\"3.3\"/><path d=\"M-40 110 L140 490\" stroke=\"#A02020\" "
    "stroke-width=\"1.7\"/></svg>";

TEST(SvgBands, BandsPutTogetherAreThePictureInOnePiece) {
    SdlSystem sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    struct Case {
        std::string what, svg;
        int width, bands;
    } cases[] = {
        {"background, reference size", ResourceSvg("UI/background"), 1080, 8},
        {"background, a window's size", ResourceSvg("UI/background"), 489, 5},
        {"background, larger than drawn", ResourceSvg("UI/background"), 1218, 3},
        {"panel", ResourceSvg("UI/panel"), 900, 7},
        {"offset viewBox", kOffset, 400, 6},
        {"offset viewBox, scaled", kOffset, 333, 4},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.svg.empty()) << c.what;
        // Coordinates move by a few units in the last place, so an edge may land 1/256 of a
        // pixel away in each of the rasteriser's five sub-rows: a few levels at most, where a
        // band one row off would move whole edges by a pixel.
        const int difference = LargestDifference(c.svg, c.width, c.bands);
        EXPECT_GE(difference, 0) << c.what;
        EXPECT_LE(difference, 8) << c.what;
    }
}

// Pictures measured against their viewport: percentages of shapes, gradients in user space left
// to their default geometry, and a damaged file whose cut tags the rasteriser reads its own way.
// Taken of a band, these would be taken of the band's viewport: they must either give no band
// or bands that put together are the picture.
TEST(SvgBands, PicturesMeasuredAgainstTheirViewportAreNeverTakenOfABand) {
    SdlSystem sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    const std::string head =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"960\" "
        "height=\"960\" viewBox=\"0 0 96 96\">";
    std::ifstream in(std::string(QUARTET_TEST_FIXTURES) + "/svg_bands_fuzz_finding.svg");
    const std::string damaged{std::istreambuf_iterator<char>(in), {}};
    struct Case {
        const char* what;
        std::string svg;
    } cases[] = {
        {"percent shapes", head + "<rect width=\"100%\" height=\"100%\" fill=\"#f00\"/><circle "
                                  "cx=\"50%\" cy=\"50%\" r=\"25%\" fill=\"#fff\"/></svg>"},
        {"default radial in user space",
         head +
             "<defs><radialGradient id=\"g\" gradientUnits=\"userSpaceOnUse\"><stop "
             "offset=\"0\" stop-color=\"#fff\"/><stop offset=\"1\" stop-color=\"#f00\"/>"
             "</radialGradient></defs><rect width=\"96\" height=\"96\" fill=\"url(#g)\"/></svg>"},
        {"default linear in user space, stops in percent",
         head + "<defs><linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" "
                "y1=\"0\"><stop offset=\"0%\" stop-color=\"#fff\"/><stop offset=\"100%\" "
                "stop-color=\"#00f\"/></linearGradient></defs><rect width=\"96\" height=\"96\" "
                "fill=\"url(#g)\"/></svg>"},
        {"gradient taking its geometry from another",
         head + "<defs><linearGradient id=\"a\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" "
                "y1=\"0\" x2=\"0\" y2=\"96\"><stop offset=\"0\" stop-color=\"#fff\"/><stop "
                "offset=\"1\" stop-color=\"#00f\"/></linearGradient><linearGradient id=\"g\" "
                "xlink:href=\"#a\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" "
                "y2=\"96\"/></defs><rect width=\"96\" height=\"96\" fill=\"url(#g)\"/></svg>"},
        {"damaged tags", damaged},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.svg.empty()) << c.what;
        const int width = 960;
        EXPECT_LE(LargestDifference(c.svg, width, 6), 8) << c.what;
        EXPECT_EQ(SvgBandDocument(c.svg, width, 0, 100), std::nullopt) << c.what;
    }
    // Percentages that are shares of something a band leaves as it is still give bands.
    const std::string shapeShare =
        head +
        "<defs><linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">"
        "<stop offset=\"0%\" stop-color=\"#fff\"/><stop offset=\"100%\" "
        "stop-color=\"#00f\"/></linearGradient></defs><rect width=\"96\" height=\"96\" "
        "fill=\"url(#g)\"/></svg>";
    EXPECT_NE(SvgBandDocument(shapeShare, 960, 0, 100), std::nullopt);
    const int difference = LargestDifference(shapeShare, 960, 6);
    EXPECT_GE(difference, 0);
    EXPECT_LE(difference, 8);
}

TEST(SvgBands, RootsThatCannotBeNarrowedSafelyGiveNoBand) {
    const std::string tail = "><rect width=\"10\" height=\"10\"/></svg>";
    auto root = [&](const std::string& attrs) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attrs + tail;
    };
    struct Case {
        const char* what;
        std::string svg;
    } refused[] = {
        {"no width", root("height=\"10\"")},
        {"width in millimetres", root("width=\"10mm\" height=\"10\"")},
        {"height in percent", root("width=\"10\" height=\"100%\"")},
        {"aspect kept another way",
         root("width=\"10\" height=\"10\" preserveAspectRatio=\"none\"")},
        {"viewBox of another shape", root("width=\"10\" height=\"10\" viewBox=\"0 0 10 20\"")},
        {"viewBox of three numbers", root("width=\"10\" height=\"10\" viewBox=\"0 0 10\"")},
        {"nested svg", root("width=\"10\" height=\"10\"") + "<svg width=\"5\" height=\"5\"/>"},
        {"root not first", "<g/>" + root("width=\"10\" height=\"10\"")},
        {"attribute without quotes", root("width=10 height=\"10\"")},
        {"cut short", "<svg width=\"10\" height=\"10\""},
    };
    for (const Case& c : refused)
        EXPECT_EQ(SvgBandDocument(c.svg, 10, 0, 5), std::nullopt) << c.what;
    EXPECT_NE(SvgBandDocument(root("width=\"10\" height=\"10\""), 10, 0, 5), std::nullopt);
    EXPECT_EQ(SvgBandDocument(root("width=\"10\" height=\"10\""), 10, 0, 0), std::nullopt);
}
}  // namespace
