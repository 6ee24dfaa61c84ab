// Every scene laid out in both arrangements at desktop and phone window sizes: the things a
// player presses never overlap, lie inside the window and are big enough to hit at 1280 x 800,
// and every label's text fits its box on one line where it is a button's, with words whole.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "app/registry.h"
#include "platform/headless/headless.h"
#include "platform/sdl/font_cache.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/text_layout.h"
#include "platform/sdl/text_renderer.h"
#include "platform/unicode.h"
#include "platform/widgets/button.h"
#include "platform/widgets/collider.h"
#include "platform/widgets/text_label.h"
#include "wordsearch/ws_word_search_letter.h"

namespace {

struct Window {
    int w, h;
};
const Window kWindows[] = {{1280, 800}, {1920, 1080}, {390, 844}, {1920, 400}};
const char* const kScenes[] = {"Game", "Hangman", "Sudoku", "WordSearch", "TicTacToe"};
// The displays a scene shows over its game when a round ends.
const char* const kResultDisplays[] = {"Success", "Fail", "WinScene", "LoseScene"};

bool Pressable(const SceneNode& n) {
    return n.GetComponent<Button>() || n.GetComponent<Collider2D>() ||
           n.GetComponent<WS_WordSearchLetter>();
}

class LayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sdl_ = std::make_unique<SdlSystem>(false);
        ASSERT_TRUE(sdl_->ok()) << sdl_->error();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_TRUE(renderer_);
    }
    void TearDown() override {
        text_.reset();
        fonts_.reset();
        engine_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        sdl_.reset();
    }

    // A fresh engine past its first launch, on the given canvas, in the scene.
    void Open(const std::string& scene, Vec2 canvas) {
        text_.reset();
        fonts_.reset();
        engine_ = MakeHeadlessEngine({QUARTET_TEST_RESOURCES, std::nullopt, "English"});
        engine_->prefs().SetInt("Launched", 1);
        engine_->prefs().SetInt("Hangman_TutorialCompleted", 1);
        RegisterAllScenes(engine_->scenes());
        engine_->SetCanvasSize(canvas);
        engine_->scenes().LoadScene(scene);
        engine_->Frame(0);
        AdvanceSeconds(*engine_, 3);
        fonts_ = std::make_unique<FontCache>(engine_->resources(), engine_->log());
        text_ = std::make_unique<TextRenderer>(renderer_, *fonts_);
    }

    // Checks what `top` holds (the whole scene when null) as the window shows it.
    void Check(const Letterbox& l, SceneNode* top, const std::string& what) {
        SCOPED_TRACE(what);
        std::vector<std::pair<SceneNode*, Rect>> pressed;
        std::vector<SceneNode*> labels;
        for (SceneNode* root : top ? std::vector<SceneNode*>{top} : engine_->Roots())
            root->Walk(false, [&](const SceneNode& n) {
                auto* node = const_cast<SceneNode*>(&n);
                if (Pressable(n)) pressed.push_back({node, l.ToPixels(n.ScreenRect())});
                if (auto* label = n.GetComponent<TextLabel>(); label && !label->text().empty())
                    labels.push_back(node);
                return true;
            });
        const bool desktop = l.width == 1280 && l.height == 800;
        for (size_t i = 0; i < pressed.size(); ++i) {
            const auto& [a, ra] = pressed[i];
            const std::string name = Engine::PathOf(*a);
            EXPECT_TRUE(ra.x >= -1 && ra.y >= -1 && ra.x + ra.w <= l.width + 1 &&
                        ra.y + ra.h <= l.height + 1)
                << name << " leaves the window: " << Describe(ra);
            if (desktop) {
                EXPECT_TRUE(ra.w >= 40 && ra.h >= 40) << name << " is small: " << Describe(ra);
            }
            for (size_t j = i + 1; j < pressed.size(); ++j) {
                const auto& [b, rb] = pressed[j];
                if (a->IsAncestorOf(b) || b->IsAncestorOf(a)) continue;
                const float w = std::min(ra.x + ra.w, rb.x + rb.w) - std::max(ra.x, rb.x);
                const float h = std::min(ra.y + ra.h, rb.y + rb.h) - std::max(ra.y, rb.y);
                EXPECT_FALSE(w > 1 && h > 1) << name << " " << Describe(ra) << " overlaps "
                                             << Engine::PathOf(*b) << " " << Describe(rb);
            }
        }
        for (SceneNode* n : labels) CheckLabel(l, *n);
    }

    void CheckLabel(const Letterbox& l, SceneNode& n) {
        const TextLabel& label = *n.GetComponent<TextLabel>();
        const Vec2 size = n.LocalRect().Size();
        const TextRenderer::Block* block = text_->Layout(label, size, l.scale, ++stamp_);
        ASSERT_TRUE(block) << Engine::PathOf(n);
        const float boxW = size.x * l.scale, boxH = size.y * l.scale;
        const float height = block->lines.empty()
                                 ? 0
                                 : (block->lines.size() - 1) * block->lineSkip + block->lineHeight;
        const std::string name = Engine::PathOf(n) + " \"" + Unicode::ToUtf8(label.text()) + "\"";
        // A line may run into the box's rounding, a block into its font's spare leading.
        EXPECT_LE(BlockWidth(block->lines), boxW + 1.5f) << name << " is cut at its sides";
        EXPECT_LE(height, boxH + block->lineHeight * 0.25f + 1) << name << " is cut at its foot";
        if (label.wrap) {
            float widest = WidestWord(label.Runs(), [&](std::string_view s) {
                int w = 0;
                TTF_SizeUTF8(fonts_->Get(block->font, block->pixelSize), std::string(s).c_str(), &w,
                             nullptr);
                return static_cast<float>(w);
            });
            EXPECT_LE(widest, boxW + 1.5f) << name << " breaks a word";
        }
        if (n.parent() && n.parent()->GetComponent<Button>()) {
            EXPECT_EQ(block->lines.size(), 1u) << name << " wraps on its button";
        }
    }

    static std::string Describe(const Rect& r) {
        std::ostringstream s;
        s << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
        return s.str();
    }

    std::unique_ptr<SdlSystem> sdl_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<TextRenderer> text_;
    uint64_t stamp_ = 0;
};

TEST_F(LayoutTest, EveryScenePlaysOpensItsSettingsAndEndsItsRoundsInsideTheWindow) {
    for (const char* scene : kScenes)
        for (Vec2 canvas : {kPortraitCanvas, kLandscapeCanvas}) {
            const std::string arrangement = canvas.x > canvas.y ? "landscape" : "portrait";
            Open(scene, canvas);
            std::vector<Letterbox> windows;
            for (Window w : kWindows) windows.push_back(Letterbox::FitCanvas(w.w, w.h, canvas));
            auto each = [&](SceneNode* top, const std::string& state) {
                for (const Letterbox& l : windows)
                    Check(l, top,
                          std::string(scene) + " " + arrangement + " " + state + " at " +
                              std::to_string(l.width) + "x" + std::to_string(l.height));
            };
            each(nullptr, "playing");

            // The settings: the panel that holds the close button, pressed open as a player
            // would.
            SceneNode* gear = nullptr;
            for (SceneNode* root : engine_->Roots())
                root->Walk(false, [&](const SceneNode& n) {
                    if (!gear && n.name == "SettingsButton") gear = const_cast<SceneNode*>(&n);
                    return !gear;
                });
            ASSERT_TRUE(gear) << scene;
            const Rect g = gear->ScreenRect();
            engine_->input().PointerDown({g.x + g.w / 2, g.y + g.h / 2});
            engine_->input().PointerUp({g.x + g.w / 2, g.y + g.h / 2});
            AdvanceSeconds(*engine_, 1.5);
            SceneNode* close = nullptr;
            for (SceneNode* root : engine_->Roots())
                root->Walk(false, [&](const SceneNode& n) {
                    if (!close && n.name == "CloseButton") close = const_cast<SceneNode*>(&n);
                    return !close;
                });
            ASSERT_TRUE(close && close->parent() && close->parent()->parent())
                << scene << ": no settings open";
            SceneNode* panel = close->parent()->parent();
            each(panel, "settings");
            panel->SetActive(false);

            for (const char* name : kResultDisplays)
                if (SceneNode* display = engine_->sceneRoot().Child(name)) {
                    display->SetActive(true);
                    AdvanceSeconds(*engine_, 1.0);
                    each(display, std::string("card ") + name);
                    display->SetActive(false);
                }
        }
}

}  // namespace

namespace {
// Every node's placement, in tree order, to compare two moments of one scene.
std::vector<std::string> Placements(Engine& engine) {
    std::vector<std::string> out;
    for (SceneNode* root : engine.Roots())
        root->Walk(true, [&](const SceneNode& n) {
            std::ostringstream s;
            s << Engine::PathOf(n) << " " << n.anchorMin.x << "," << n.anchorMin.y << " "
              << n.anchorMax.x << "," << n.anchorMax.y << " " << n.pivot.x << "," << n.pivot.y
              << " " << n.position.x << "," << n.position.y << " " << n.size.x << "," << n.size.y
              << " " << n.fit;
            out.push_back(s.str());
            return true;
        });
    return out;
}
}  // namespace

// Turning the window to landscape and back, as a resize does, puts every node of every scene
// back exactly where portrait had it, and landscape moves something.
TEST(LayoutSwitch, ATurnToLandscapeAndBackLeavesThePortraitArrangementAsBuilt) {
    std::vector<const char*> scenes(std::begin(kScenes), std::end(kScenes));
    scenes.push_back("Splash");
    for (const char* scene : scenes) {
        SCOPED_TRACE(scene);
        auto engine = MakeHeadlessEngine({QUARTET_TEST_RESOURCES, std::nullopt, "English"});
        engine->prefs().SetInt("Launched", 1);
        RegisterAllScenes(engine->scenes());
        engine->scenes().LoadScene(scene);
        engine->Frame(0);
        AdvanceSeconds(*engine, 1);
        const std::vector<std::string> portrait = Placements(*engine);
        engine->SetCanvasSize(kLandscapeCanvas);
        ASSERT_TRUE(engine->WantsFrames());
        engine->Frame(1.0 / 60);
        EXPECT_NE(Placements(*engine), portrait);
        engine->SetCanvasSize(kPortraitCanvas);
        engine->Frame(1.0 / 60);
        EXPECT_EQ(Placements(*engine), portrait);
    }
}
