// What the backend draws, checked at known pixels: fills, pictures (PNG and SVG, tint, alpha,
// fitting, turning), shapes, text runs and outlines, and the written PNG itself.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unistd.h>

#include <filesystem>

#include "platform/sdl/picture_cache.h"
#include "platform/sdl/text_renderer.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite_drawing.h"
#include "platform/widgets/text_label.h"
#include "sdl_fixture.h"

namespace {
SceneNode* Node(SceneNode& parent, const char* name, Rect r) {
    SceneNode* n = parent.AddChild(name);
    n->SetRect(r.x, r.y, r.w, r.h);
    return n;
}

// The brightest value of one channel over a pixel rectangle.
float MaxChannel(OffscreenTarget& t, Rect r, int channel) {
    float best = 0;
    for (int y = static_cast<int>(r.y); y < r.y + r.h; y += 2)
        for (int x = static_cast<int>(r.x); x < r.x + r.w; x += 2) {
            Color c = t.PixelAt(x, y);
            best = std::max(best, channel == 0 ? c.r : channel == 1 ? c.g : c.b);
        }
    return best;
}
}  // namespace

TEST_F(SdlTest, PicturesAreTintedFadedFittedAndTurned) {
    Load([](Engine&, SceneNode& root) {
        // tile.png is 96x64 with a coral 24x24 square in its top left corner.
        Node(root, "Stretched", {0, 0, 960, 640})->AddComponent<Picture>("examples/tile");
        Node(root, "Tinted", {0, 700, 960, 640})
            ->AddComponent<Picture>("examples/tile", Color{0, 1, 1, 1});
        auto* fitted =
            Node(root, "Fitted", {0, 1400, 300, 300})->AddComponent<Picture>("examples/tile");
        fitted->preserveAspect = true;
        Node(root, "White", {600, 1400, 200, 200})->AddComponent<Picture>()->color = Color::White();
        Node(root, "Half", {600, 1400, 100, 100})->AddComponent<Picture>()->color =
            Color{0, 0, 0, 0.5f};
        // A 300x40 bar turned a quarter about its centre stands 40 wide and 300 tall.
        SceneNode* bar = root.AddChild("Bar");
        bar->Place({0, 0}, {950, 1600}, {300, 40});
        bar->rotation = 90;
        bar->AddComponent<Picture>()->color = Color{0, 1, 0, 1};
    });
    OffscreenTarget& t = target();
    EXPECT_TRUE(Near(t.PixelAt(100, 100), Color::Rgb(0xFF6B6B)));  // coral corner, scaled 10x
    EXPECT_TRUE(Near(t.PixelAt(100, 800), Color::Rgb(0x006B6B)));  // the same, red tinted away
    // Fitted: 300x200 centred in 300x300, so the top 50 rows stay black.
    EXPECT_TRUE(Near(t.PixelAt(150, 1420), Color::Black()));
    EXPECT_TRUE(Near(t.PixelAt(20, 1470), Color::Rgb(0xFF6B6B)));
    EXPECT_TRUE(
        Near(t.PixelAt(650, 1450), Color{0.5f, 0.5f, 0.5f, 1}));  // black at half over white
    EXPECT_TRUE(Near(t.PixelAt(750, 1550), Color::White()));
    EXPECT_TRUE(Near(t.PixelAt(950, 1480), Color{0, 1, 0, 1}));
    EXPECT_TRUE(Near(t.PixelAt(1060, 1600), Color::Black()));
}

TEST_F(SdlTest, SvgPicturesAreRasterisedAtTheirDrawnSize) {
    Load([](Engine&, SceneNode& root) {
        // star.svg: a white star with a light grey disc at (100,106) of its 200x200 box.
        Node(root, "Big", {0, 0, 1000, 1000})
            ->AddComponent<Picture>("examples/star", Color{1, 0.5f, 0, 1});
        Node(root, "Small", {0, 1200, 100, 100})->AddComponent<Picture>("examples/star");
    });
    OffscreenTarget& t = target();
    EXPECT_TRUE(Near(t.PixelAt(500, 530), Color::Rgb(0xD8D8E0) * Color{1, 0.5f, 0, 1}));
    EXPECT_TRUE(Near(t.PixelAt(500, 250), Color{1, 0.5f, 0, 1}));  // an arm of the star
    EXPECT_TRUE(Near(t.PixelAt(60, 60), Color::Black()));          // outside the star
    EXPECT_TRUE(Near(t.PixelAt(50, 1253), Color::Rgb(0xD8D8E0), 12));
}

TEST_F(SdlTest, ShapesFillTheirRectangleEvenAfterAFullTurn) {
    Load([](Engine&, SceneNode& root) {
        auto* round = Node(root, "Round", {100, 100, 400, 300})->AddComponent<SpriteDrawing>();
        round->shape = SpriteDrawing::Shape::RoundRect;
        round->cornerRadius = 60;
        round->color = Color{1, 0, 0, 1};
        SceneNode* turned = root.AddChild("Turned");
        turned->Place({0, 0}, {300, 700}, {400, 300});
        turned->rotation = -360;  // where a spin animation ends
        auto* t = turned->AddComponent<SpriteDrawing>();
        t->shape = SpriteDrawing::Shape::RoundRect;
        t->cornerRadius = 60;
        t->color = Color{0, 0, 1, 1};
        auto* circle = Node(root, "Circle", {600, 1000, 400, 400})->AddComponent<SpriteDrawing>();
        circle->shape = SpriteDrawing::Shape::Circle;
        circle->color = Color{0, 1, 0, 1};
    });
    OffscreenTarget& t = target();
    EXPECT_TRUE(Near(t.PixelAt(300, 250), Color{1, 0, 0, 1}));
    EXPECT_TRUE(Near(t.PixelAt(104, 104), Color::Black()));  // the rounded corner is cut away
    // No seam between the pieces of the shape: every pixel across its middle is filled.
    for (int x = 104; x < 496; ++x) ASSERT_TRUE(Near(t.PixelAt(x, 700), Color{0, 0, 1, 1})) << x;
    for (int y = 580; y < 820; ++y) ASSERT_TRUE(Near(t.PixelAt(159, y), Color{0, 0, 1, 1})) << y;
    EXPECT_TRUE(Near(t.PixelAt(800, 1200), Color{0, 1, 0, 1}));
    EXPECT_TRUE(Near(t.PixelAt(610, 1010), Color::Black()));  // outside the circle's curve
}

TEST_F(SdlTest, TextRunsKeepTheirColoursAndOutlinesSitUnderTheFill) {
    Load([](Engine&, SceneNode& root) {
        auto* runs = Node(root, "Runs", {0, 0, 1080, 200})->AddComponent<TextLabel>();
        runs->SetText(u"<color=#FF0000FF>MMMM</color>MMMM");
        runs->fontSize = 120;
        runs->color = Color::White();
        auto* pro = Node(root, "Pro", {0, 400, 1080, 300})->AddComponent<ProTextLabel>();
        pro->SetText(u"ЖЖЖ");
        pro->font = Font{"fonts/OpenSans-ExtraBold"};
        pro->fontSize = 200;
        pro->color = Color{0, 0, 1, 1};
        pro->outlineColor = Color{0, 1, 0, 1};
        pro->outlineWidth = 8;
    });
    OffscreenTarget& t = target();
    // The red run on the left, the white run on the right of the centred line.
    EXPECT_GT(MaxChannel(t, {100, 0, 430, 200}, 0), 0.9f);
    EXPECT_LT(MaxChannel(t, {100, 0, 430, 200}, 1), 0.1f);
    EXPECT_GT(MaxChannel(t, {560, 0, 400, 200}, 1), 0.9f);
    // Cyrillic glyphs are drawn, blue inside and green around.
    EXPECT_GT(MaxChannel(t, {0, 400, 1080, 300}, 2), 0.9f);
    EXPECT_GT(MaxChannel(t, {0, 400, 1080, 300}, 1), 0.9f);
}

TEST_F(SdlTest, WrittenPngHoldsThePicture) {
    Load([](Engine&, SceneNode& root) {
        Node(root, "Left", {0, 0, 540, 1920})->AddComponent<Picture>()->color =
            Color::Rgb(0x3366CC);
    });
    auto file = std::filesystem::temp_directory_path() /
                ("quartet_png_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(target().SavePng(file.string())) << target().error();
    SDL_Surface* s = IMG_Load(file.string().c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    auto pixel = [&](int x, int y) {
        auto* p = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    };
    EXPECT_EQ(s->w, 1080);
    EXPECT_EQ(s->h, 1920);
    EXPECT_TRUE(Near(pixel(10, 10), Color::Rgb(0x3366CC), 1));
    EXPECT_TRUE(Near(pixel(1000, 1900), Color::Black(), 1));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    std::filesystem::remove(file);
    EXPECT_FALSE(target().SavePng("/nonexistent-dir/x.png"));
    EXPECT_FALSE(target().error().empty());
}

TEST_F(SdlTest, CanvasIsLetterboxedIntoOtherShapes) {
    // A square output: the portrait canvas sits in the middle with bars left and right.
    Load(
        [](Engine&, SceneNode& root) {
            root.AddChild("All")->Stretch();
            root.Child("All")->AddComponent<Picture>();
        },
        960, 960);
    const Letterbox& l = target().letterbox();
    EXPECT_FLOAT_EQ(l.scale, 0.5f);
    EXPECT_FLOAT_EQ(l.offset.x, 210);
    EXPECT_TRUE(Near(target().PixelAt(480, 480), Color::White()));
    // The fill covers the canvas, so the bars take its colour.
    EXPECT_TRUE(Near(target().PixelAt(100, 480), Color::White()));
    Vec2 back = l.ToCanvas(l.ToPixels(Vec2{300, 1700}));
    EXPECT_NEAR(back.x, 300, 1e-3);
    EXPECT_NEAR(back.y, 1700, 1e-3);
}

// In a wide output the bars carry on the pictures that cover the canvas, row by row from
// their edges (the background's gradient, then a dim over it); a picture that covers only part
// of the canvas never reaches them, and a plain cover meets them without a seam.
TEST_F(SdlTest, LetterboxBarsShowTheColoursOfWhatCoversTheCanvas) {
    Load(
        [](Engine&, SceneNode& root) {
            root.AddChild("Background")->Stretch();
            root.Child("Background")->AddComponent<Picture>("UI/background");
            Node(root, "Card", {540, 0, 540, 1920})->AddComponent<Picture>()->color =
                Color::Black();
        },
        2560, 1080);  // wider than the landscape canvas: bars left and right
    const Rect canvas = target().letterbox().CanvasRect();
    ASSERT_GT(canvas.x, 300);
    const int left = static_cast<int>(canvas.x), right = static_cast<int>(canvas.x + canvas.w);
    for (int y : {40, 540, 1040})
        EXPECT_TRUE(Near(target().PixelAt(left - 150, y), target().PixelAt(left + 1, y), 8)) << y;
    // The right bar is the background's right edge, not the black card over it.
    EXPECT_GT(target().PixelAt(right + 150, 540).b, 0.8f);
    // The sky above, the lilac below: a gradient, not one colour.
    EXPECT_FALSE(Near(target().PixelAt(left - 150, 40), target().PixelAt(left - 150, 1040)));

    engine().sceneRoot().Child("Card")->SetActive(false);
    engine().sceneRoot().Child("Background")->AddComponent<Picture>(Color::Black().WithAlpha(0.5f));
    engine().Frame(1.0 / 60);
    const Color dimmed = target().PixelAt(left - 150, 540);
    EXPECT_TRUE(Near(dimmed, target().PixelAt(left + 1, 540), 8));
    EXPECT_LT(dimmed.b, 0.6f);
    // No seam where the canvas meets a bar: the dim is laid once over both.
    for (int x = left - 2; x <= left + 2; ++x)
        EXPECT_TRUE(Near(dimmed, target().PixelAt(x, 540), 8)) << x;
    const Color rightBar = target().PixelAt(right + 150, 540);
    for (int x = right - 2; x <= right + 2; ++x)
        EXPECT_TRUE(Near(rightBar, target().PixelAt(x, 540), 8)) << x;
}

// The canvas and its bars cover the window exactly at any size: no window edge is left dark,
// and the edge rows and columns carry on what lies just inside them (once a rounded-up raster
// row and SDL's cut-down positions left a dark bottom row, a black right column, and a strip
// of half-empty pixels stretched over the bottom bar).
TEST_F(SdlTest, CanvasAndBarsCoverEveryEdgePixelAtAnySize) {
    struct Size {
        int w, h;
    };
    for (Size s : {Size{1280, 800}, Size{390, 844}, Size{1000, 1000}, Size{1081, 1921},
                   Size{1366, 768}, Size{777, 555}, Size{1920, 400}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        target_.reset();
        engine_ = MakeHeadlessEngine({QUARTET_TEST_RESOURCES, std::nullopt, "English"});
        Load(
            [](Engine&, SceneNode& root) {
                root.AddChild("Background")->Stretch();
                root.Child("Background")->AddComponent<Picture>("UI/background");
            },
            s.w, s.h);
        int bad = 0;
        auto check = [&](int x, int y, int inX, int inY) {
            const Color edge = target().PixelAt(x, y), inside = target().PixelAt(inX, inY);
            if (edge.r + edge.g + edge.b < 1.8f || !Near(edge, inside, 16)) {
                if (++bad <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << edge.ToHex()
                                  << ", inside it " << inside.ToHex();
            }
        };
        for (int x = 0; x < s.w; x += 3) {
            check(x, 0, x, 2);
            check(x, s.h - 1, x, s.h - 3);
        }
        for (int y = 0; y < s.h; y += 3) {
            check(0, y, 2, y);
            check(s.w - 1, y, s.w - 3, y);
        }
    }
}

// A label drawn at ever new sizes (a pulse, a resize) opens a font and makes textures at each:
// between frames, the fonts used longest ago are closed and the textures not on screen go once
// they pass their bound, so a long session does not keep every size it ever drew.
TEST_F(SdlTest, TextAtManySizesKeepsItsCachesBounded) {
    TextLabel* label = nullptr;
    Load([&](Engine&, SceneNode& root) {
        label = Node(root, "Label", {0, 0, 1080, 1900})->AddComponent<TextLabel>();
        label->SetText(u"Many sizes of one long label, word after word after word");
        label->color = Color::White();
    });
    size_t mostFonts = 0;
    uint64_t mostBytes = 0;
    for (int size = 20; size < 320; size += 2) {
        label->fontSize = static_cast<float>(size);
        target().PixelAt(0, 0);  // draws the frame
        mostFonts = std::max(mostFonts, target().scene().fonts().OpenCount());
        mostBytes = std::max(mostBytes, target().scene().text().textureBytes());
    }
    EXPECT_LE(mostFonts, 48u);
    // The bound, plus what one frame shows.
    EXPECT_LE(mostBytes, (uint64_t{8} << 20) + uint64_t{4} * 1080 * 1920);
    EXPECT_GT(target().PixelAt(540, 100).a, 0.0f);
}

// A resize draws the whole picture at the new size, the canvas turns with the window's shape,
// and once the new size is drawn the pictures and texts made for the sizes before it are gone:
// a window dragged through many sizes keeps only the one it shows.
TEST_F(SdlTest, AResizeDrawsAtTheNewSizeAndLetsTheOldSizesGo) {
    Load([](Engine&, SceneNode& root) {
        SceneNode* back = root.AddChild("Back");
        back->Stretch();
        back->AddComponent<Picture>("examples/star");
        auto* label = Node(root, "Label", {40, 40, 1000, 200})->AddComponent<TextLabel>();
        label->SetText(u"A label at every size");
        label->color = Color::White();
        // A plain rectangle on both canvases: fills reach the resized picture too.
        Node(root, "Patch", {0, 900, 100, 100})->AddComponent<Picture>(Color{0, 0, 1, 1});
    });
    target().PixelAt(0, 0);
    const uint64_t textAtStart = target().scene().text().textureBytes();
    ASSERT_EQ(target().scene().pictures().size(), 1u);
    struct Size {
        int width, height;
        bool landscape;
    };
    for (Size s : {Size{1920, 1080, true}, Size{700, 1300, false}, Size{1500, 1500, false},
                   Size{1366, 768, true}, Size{1080, 1920, false}}) {
        ASSERT_TRUE(target().Resize(s.width, s.height)) << target().error();
        engine().Frame(1.0 / 60);
        EXPECT_EQ(engine().landscape(), s.landscape) << s.width << "x" << s.height;
        EXPECT_EQ(target().letterbox().width, s.width);
        EXPECT_GT(target().PixelAt(s.width / 2, s.height / 2).a, 0.0f) << s.width;
        const Letterbox& box = target().letterbox();
        const Vec2 patch = box.ToPixels(Vec2{50, 950});
        EXPECT_TRUE(Near(target().PixelAt(static_cast<int>(patch.x), static_cast<int>(patch.y)),
                         Color{0, 0, 1, 1}))
            << s.width << "x" << s.height;
        EXPECT_EQ(target().PixelAt(s.width, s.height / 2).a, 0.0f);  // past the edge: nothing
        EXPECT_EQ(target().scene().pictures().size(), 1u) << s.width << "x" << s.height;
    }
    EXPECT_EQ(target().scene().text().textureBytes(), textAtStart);
}
