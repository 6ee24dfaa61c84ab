// Damaged and hostile pictures: each is refused before a decoder allocates for it, said once in
// the log with its name and fault, drawn as nothing and never read again; a picture's format
// comes from its bytes, not its name; every shipped picture passes.
#include <SDL2/SDL.h>

#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
#include "platform/picture_format.h"
#include "platform/resource_store.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/sdl_system.h"
#include "read_file.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {
const char* kRedSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
    "<rect width=\"20\" height=\"10\" fill=\"#ff0000\"/></svg>\n";

class PictureFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sdl_.ok()) << sdl_.error();
        root_ = fs::temp_directory_path() / ("quartet_picture_faults_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "p");
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        fs::remove_all(root_);
    }
    void Write(const std::string& file, const std::string& bytes) {
        std::ofstream(root_ / "p" / file, std::ios::binary) << bytes;
    }

    SdlSystem sdl_{false};
    fs::path root_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Log log_;
};
}  // namespace

TEST_F(PictureFaults, EachReproducerIsRefusedOnceWithItsFault) {
    struct Case {
        const char* reproducer;
        const char* as;
        const char* fault;
    };
    const Case cases[] = {
        {"picture_svg_empty.svg", "empty.svg", "neither a PNG nor an SVG"},
        {"picture_svg_oom6GB.bin", "huge.svg", "neither a PNG nor an SVG"},
        {"tall.svg", "tall.svg", "cut short"},
        {"picture_xcf_as_png_hugealloc.bin", "xcf.png", "neither a PNG nor an SVG"},
        // A gradient cut into another tag leaves one of a single stop, whose colours the
        // rasteriser reads from past its block: the picture differed from draw to draw.
        {"svg_nondeterministic_raster.svg", "onestop.svg", "a gradient of one stop"},
        // The gradient's second stop comes after shapes that were given it with one.
        {"svg_stop_after_shape.svg", "latestop.svg", "a gradient of one stop"},
        // A transform cut off before its ')' is applied with numbers the rasteriser never read.
        {"svg_transform_unclosed.svg", "unclosed.svg", "a transform the rasteriser cannot read"},
    };
    for (const Case& c : cases)
        Write(c.as, ReadWholeFile(fs::path(QUARTET_TEST_FIXTURES "/../fuzz/corpus/picture") /
                                  c.reproducer));
    // Well-formed but absurd: the shape that asked for gigabytes, and a sliver.
    Write("giant.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"770000\"></svg>");
    Write("sliver.svg", "<svg width=\"1\" height=\"500\"></svg>");
    Write("stop.svg",
          "<svg width=\"10\" height=\"10\"><defs><linearGradient id=\"g\"><stop "
          "offset=\"0\" stop-color=\"#fff\"/></linearGradient></defs><rect "
          "width=\"10\" height=\"10\" fill=\"url(#g)\"/></svg>");
    Write("noscale.svg",
          "<svg width=\"10\" height=\"10\"><rect transform=\"scale()\" width=\"5\" "
          "height=\"5\"/></svg>");
    ResourceStore resources(root_, log_);
    PictureCache cache(renderer_, resources, log_);
    std::vector<std::pair<std::string, std::string>> all;
    for (const Case& c : cases) all.emplace_back(fs::path(c.as).stem().string(), c.fault);
    all.emplace_back("giant", "extreme proportions");
    all.emplace_back("sliver", "extreme proportions");
    all.emplace_back("stop", "a gradient of one stop");
    all.emplace_back("noscale", "a transform the rasteriser cannot read");
    for (auto& [name, fault] : all) {
        SCOPED_TRACE(name);
        for (float size : {40.0f, 4000.0f, 40.0f})
            EXPECT_EQ(cache.Get("p/" + name, size, size, 1), nullptr);
        std::vector<std::string> lines = log_.TakeLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], HasSubstr("p/" + name));
        EXPECT_THAT(lines[0], HasSubstr(fault));
    }
    EXPECT_EQ(cache.created(), 0u);
}

TEST_F(PictureFaults, AFailedPictureIsNotReadAgain) {
    Write("late.svg", "<svg width=\"10\" height=\"10\"></sv");  // half written
    ResourceStore resources(root_, log_);
    PictureCache cache(renderer_, resources, log_);
    EXPECT_EQ(cache.Get("p/late", 40, 40, 1), nullptr);
    // Mended on disk: this run keeps its verdict rather than read the file on every draw.
    Write("late.svg", kRedSvg);
    for (uint64_t stamp = 2; stamp < 50; ++stamp)
        EXPECT_EQ(cache.Get("p/late", 40, 40, stamp), nullptr);
    EXPECT_EQ(log_.TakeLines().size(), 1u);
}

TEST_F(PictureFaults, TheFormatComesFromTheBytesNotTheName) {
    Write("svg_named.png", kRedSvg);
    std::string png = ReadWholeFile(fs::path(QUARTET_TEST_RESOURCES) / "examples/tile.png");
    Write("png_named.svg", png);
    ResourceStore resources(root_, log_);
    PictureCache cache(renderer_, resources, log_);
    const PictureCache::Entry* svg = cache.Get("p/svg_named", 40, 20, 1);
    ASSERT_NE(svg, nullptr);
    EXPECT_EQ(svg->width, SvgBucket(40));  // rasterised at the size asked for, as SVGs are
    const PictureCache::Entry* bitmap = cache.Get("p/png_named", 300, 300, 1);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width, ProbePicture(png).width);  // its own pixels
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(PictureFaults, ACutOffPngIsRefused) {
    std::string png = ReadWholeFile(fs::path(QUARTET_TEST_RESOURCES) / "examples/tile.png");
    Write("cut.png", png.substr(0, png.size() / 2));
    ResourceStore resources(root_, log_);
    PictureCache cache(renderer_, resources, log_);
    EXPECT_EQ(cache.Get("p/cut", 40, 40, 1), nullptr);
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_THAT(log_.Lines()[0], HasSubstr("cut short"));
}

TEST(PictureFormat, EveryShippedPictureCanBeDrawn) {
    int pictures = 0;
    for (auto& e : fs::recursive_directory_iterator(QUARTET_TEST_RESOURCES)) {
        std::string ext = e.path().extension().string();
        if (ext != ".svg" && ext != ".png") continue;
        ++pictures;
        PictureInfo info = ProbePicture(ReadWholeFile(e.path()));
        EXPECT_TRUE(info.ok()) << e.path() << ": " << info.fault;
        int height = 0;
        if (info.format == PictureFormat::Svg) {
            EXPECT_EQ(SvgRasterFault(info, 1024, height), "") << e.path();
        }
    }
    EXPECT_GT(pictures, 0);
}

TEST_F(PictureFaults, AnSvgTooLargeAtOneSizeStillDrawsSmaller) {
    Write("narrow.svg", "<svg width=\"5\" height=\"280\"></svg>");  // 1 : 56
    ResourceStore resources(root_, log_);
    PictureCache cache(renderer_, resources, log_);
    EXPECT_NE(cache.Get("p/narrow", 20, 20, 1), nullptr);
    EXPECT_EQ(cache.Get("p/narrow", 300, 20, 2), nullptr);  // 300 wide would be 16800 tall
    EXPECT_EQ(cache.Get("p/narrow", 300, 20, 3), nullptr);
    EXPECT_NE(cache.Get("p/narrow", 20, 20, 4), nullptr);
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_THAT(log_.Lines()[0], HasSubstr("too large"));
}

// The rasteriser steps its edges in 22.10 fixed point, which overflows once an edge lies some
// two million pixels out: a far coordinate, a group scale, a pinhole viewBox, a near-vertical
// skew or a wide stroke with a long miter each get there from small numbers. Each is refused,
// said once; a picture that only gets there when drawn large still draws small.
TEST_F(PictureFaults, AnSvgReachingPastTheEdgeSteppingIsRefused) {
    auto svg = [](const std::string& attrs, const std::string& body) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attrs + ">" + body + "</svg>";
    };
    const std::string tri = "<path d=\"M0 0 L10 10 L0 10 Z\"/>";
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"finding", ReadWholeFile(fs::path(QUARTET_TEST_FIXTURES "/../fuzz/corpus/picture") /
                                  "svg_edge_step_overflow.svg")},
        {"far", svg("width=\"10\" height=\"10\"", "<path d=\"M0 0 L3e6 5 L0 10 Z\"/>")},
        {"scaled", svg("width=\"10\" height=\"10\"",
                       "<g transform=\"scale(1000)\"><g transform=\"matrix(900 0 0 900 0 0)\">" +
                           tri + "</g></g>")},
        {"pinhole", svg("width=\"10\" height=\"10\" viewBox=\"0 0 0.0001 0.0001\"", tri)},
        {"skewed", svg("width=\"10\" height=\"10\"",
                       "<path transform=\"skewX(89.9999)\" d=\"M0 0 L10 10 L0 10 Z\"/>")},
        {"mitred", svg("width=\"10\" height=\"10\"",
                       "<g style=\"stroke:#000; stroke-miterlimit: 1e5\"><path stroke-width=\"90\" "
                       "d=\"M0 0 L10 0.001 L0 0.002\"/></g>")},
    };
    for (const Case& c : cases) Write(std::string(c.name) + ".svg", c.bytes);
    Write("wide.svg", svg("width=\"10\" height=\"10\"", "<path d=\"M0 0 L5000 5 L0 10 Z\"/>"));
    ResourceStore resources(root_, log_);
    PictureCache cache(renderer_, resources, log_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (float size : {40.0f, 4000.0f, 40.0f})
            EXPECT_EQ(cache.Get(std::string("p/") + c.name, size, size, 1), nullptr);
        std::vector<std::string> lines = log_.TakeLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], HasSubstr("draws too far outside its frame"));
    }
    EXPECT_NE(cache.Get("p/wide", 40, 40, 2), nullptr);
    EXPECT_EQ(cache.Get("p/wide", 4000, 4000, 3), nullptr);  // 5000 units, 400 pixels each
    std::vector<std::string> lines = log_.TakeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("p/wide 4096 pixels wide: it draws too far outside"));
}

// Drawing work is bounded before the rasteriser starts: many shapes that each cover the picture
// are refused at the sizes where they would take seconds, said once, and still drawn small; a
// path of more numbers than any picture needs is refused at every size.
TEST_F(PictureFaults, AnSvgAskingForTooMuchDrawingIsRefused) {
    std::string many = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1080\" height=\"1920\">";
    for (int i = 0; i < 3000; ++i)
        many += "<path d=\"M0 0 L1080 1920 L0 1920 Z\" fill=\"#2a6fdb\" fill-opacity=\"0.5\"/>";
    Write("many.svg", many + "</svg>");
    std::string points =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
        "<path d=\"M0 0";
    for (size_t i = 0; i < kMaxSvgPathNumbers / 2; ++i) points += " L1 1";
    Write("points.svg", points + "\"/></svg>");
    ResourceStore resources(root_, log_);
    PictureCache cache(renderer_, resources, log_);
    EXPECT_EQ(cache.Get("p/many", 1080, 1920, 1), nullptr);
    EXPECT_EQ(cache.Get("p/many", 1080, 1920, 2), nullptr);
    EXPECT_NE(cache.Get("p/many", 32, 57, 3), nullptr);
    EXPECT_EQ(cache.Get("p/points", 10, 10, 4), nullptr);
    ASSERT_EQ(log_.Lines().size(), 2u);
    EXPECT_THAT(log_.Lines()[0], HasSubstr("p/many 1080 pixels wide: it asks for too much drawing "
                                           "at that size (3000 shapes over 1080 x 1920 pixels)"));
    EXPECT_THAT(log_.Lines()[1], HasSubstr("p/points: asks for too much drawing"));
}

// The shipped pictures stay well inside that bound on the largest screens.
TEST(PictureFormat, EveryShippedPictureDrawsAtFourKSizes) {
    for (auto& e : fs::recursive_directory_iterator(QUARTET_TEST_RESOURCES)) {
        if (e.path().extension() != ".svg") continue;
        PictureInfo info = ProbePicture(ReadWholeFile(e.path()));
        int height = 0;
        const int width = info.width > info.height ? 3840 : 2160;  // landscape, or not
        EXPECT_EQ(SvgRasterFault(info, width, height), "") << e.path();
    }
}
