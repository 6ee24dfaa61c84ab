// Every text of every screen against what lies behind it: at least 4.5:1 (3:1 from 72 reference
// pixels up), by the common relative-luminance rule. Each scene is built and shown at rest, and
// with each of its panels and result displays on; the background of a label is the topmost
// thing drawn under its centre below it, composited down to an opaque colour. A picture's own
// colour comes from the table below (tintable pictures are white faces): a picture not in it
// fails the test, so the table stays true to what the screens show.
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/registry.h"
#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/render_list.h"
#include "platform/unicode.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite_drawing.h"
#include "platform/widgets/text_label.h"

namespace {

double Channel(float c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(Color c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}
double Contrast(Color a, Color b) {
    double la = Luminance(a), lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}
Color Over(Color top, Color below) {
    const float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
            top.b * a + below.b * (1 - a), 1};
}
Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The colour a picture shows under a text's centre, before its tint; `y` is the height within
// the picture, 0 to 1 (the backdrop is a gradient).
std::optional<Color> PictureFace(const std::string& name, float y) {
    if (name == "UI/background" || name == "UI/background_wide") {
        // Its darkest stop where a text could sit: the top, #8FD3FF, through #B9D3FF to #E6D9FF.
        (void)y;
        return Color::Rgb(0x8FD3FF);
    }
    static const std::map<std::string, uint32_t> faces{
        {"UI/panel", 0xFFFFFF},        {"UI/button", 0xFFFFFF},      {"UI/button_round", 0xFFFFFF},
        {"Hangman/key", 0xFFFFFF},     {"Sudoku/key", 0xFFFFFF},     {"Sudoku/cell", 0xFFFFFF},
        {"WordSearch/cell", 0xFFFFFF}, {"TicTacToe/cell", 0xFFFFFF},
    };
    auto it = faces.find(name);
    if (it == faces.end()) return std::nullopt;
    return Color::Rgb(it->second);
}

struct Finding {
    std::string what;
    double contrast = 0, needed = 0;
};

// The opaque colour behind a point, drawn below item `index`.
Color Behind(const std::vector<DrawItem>& items, size_t index, Vec2 p,
             std::vector<std::string>& unknown) {
    Color result = Color::Rgb(0x8FD3FF);  // the bars carry on the backdrop
    std::vector<Color> layers;            // topmost first
    for (size_t i = index; i-- > 0;) {
        const DrawItem& it = items[i];
        Affine inv;
        if (!it.transform.Invert(inv)) continue;
        const Vec2 local = inv.Apply(p);
        if (local.x < 0 || local.y < 0 || local.x >= it.size.x || local.y >= it.size.y) continue;
        std::optional<Color> c;
        if (auto* pic = it.node->GetComponent<Picture>(); pic && pic->enabled()) {
            if (!pic->sprite) {
                c = pic->color;
            } else if (pic->sprite.name == "Hangman/gallows_outline") {
                continue;  // a few faint strokes: the text lies on what is below
            } else if (auto face = PictureFace(pic->sprite.name, local.y / it.size.y)) {
                c = Times(*face, pic->color);
            } else {
                unknown.push_back(pic->sprite.name);
                continue;
            }
        } else if (auto* sd = it.node->GetComponent<SpriteDrawing>(); sd && sd->enabled()) {
            if (sd->sprite) continue;  // strokes and marks, not backgrounds
            c = sd->color;
        }
        if (!c || c->a <= 0.01f) continue;
        layers.push_back(*c);
        if (c->a >= 0.99f) break;
    }
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) result = Over(*it, result);
    return result;
}

std::vector<Finding> CheckScreen(Engine& engine, const std::string& where,
                                 std::vector<std::string>& unknown) {
    std::vector<Finding> bad;
    const std::vector<DrawItem> items = DrawOrder(engine);
    static const std::regex run("<color=#([0-9A-Fa-f]{8})>");
    for (size_t i = 0; i < items.size(); ++i) {
        auto* label = items[i].node->GetComponent<TextLabel>();
        if (!label || !label->enabled() || label->text().empty() || label->color.a < 0.5f) continue;
        if (!items[i].node->activeInHierarchy()) continue;
        const Rect r = items[i].node->ScreenRect();
        const Vec2 centre = r.Center();
        if (centre.x < 0 || centre.y < 0 || centre.x > kCanvasWidth || centre.y > kCanvasHeight)
            continue;
        Color behind = Behind(items, i, centre, unknown);
        // An outlined text is read by its outline against the background, or by its fill
        // against the outline: the better of the two counts.
        const auto* pro = dynamic_cast<ProTextLabel*>(label);
        const bool outlined = pro && pro->outlineWidth >= 3;
        const std::string text = U8(label->text());
        std::vector<Color> fills{Over(label->color, behind)};
        for (std::sregex_iterator m(text.begin(), text.end(), run), end; m != end; ++m)
            fills.push_back(Color::Rgb(std::stoul((*m)[1].str().substr(0, 6), nullptr, 16)));
        const double needed = label->fontSize >= 72 ? 3.0 : 4.5;
        for (Color fill : fills) {
            double c = Contrast(fill, behind);
            if (outlined) {
                const Color edge = Over(pro->outlineColor, behind);
                c = std::max(Contrast(fill, edge), Contrast(edge, behind));
            }
            if (c < needed)
                bad.push_back({where + " " + Engine::PathOf(*items[i].node) + " \"" + text + "\"",
                               c, needed});
        }
    }
    return bad;
}

}  // namespace

TEST(Contrast, EveryTextOnEveryScreenIsReadable) {
    const std::vector<std::string> scenes{"Game", "Hangman", "Sudoku", "WordSearch", "TicTacToe"};
    // Panels and result displays, switched on one at a time.
    const std::vector<std::string> overlays{"Settings", "WinScene", "LoseScene", "Success", "Fail",
                                            "Plr1Wins", "Plr2Wins", "Draw",      "Panel"};
    std::vector<Finding> bad;
    std::vector<std::string> unknown;
    for (const char* language : {"English", "Russian"})
        for (const std::string& scene : scenes) {
            auto engine = MakeHeadlessEngine({QUARTET_TEST_RESOURCES, std::nullopt, language});
            RegisterAllScenes(engine->scenes());
            engine->scenes().LoadScene(scene);
            AdvanceSeconds(*engine, 3);
            for (const Finding& f : CheckScreen(*engine, scene, unknown)) bad.push_back(f);
            for (const std::string& name : overlays) {
                std::vector<SceneNode*> found;
                for (SceneNode* root : engine->Roots())
                    root->Walk(true, [&](const SceneNode& n) {
                        if (n.name == name && !n.activeSelf())
                            found.push_back(const_cast<SceneNode*>(&n));
                        return true;
                    });
                for (SceneNode* n : found) {
                    n->SetActive(true);
                    AdvanceSeconds(*engine, 1.5);
                    for (const Finding& f : CheckScreen(*engine, scene + "+" + name, unknown))
                        bad.push_back(f);
                    if (n->activeSelf()) n->SetActive(false);
                    AdvanceSeconds(*engine, 0.1);
                }
            }
        }
    for (const Finding& f : bad)
        ADD_FAILURE() << f.what << ": " << f.contrast << ":1, needs " << f.needed << ":1";
    std::sort(unknown.begin(), unknown.end());
    unknown.erase(std::unique(unknown.begin(), unknown.end()), unknown.end());
    for (const std::string& name : unknown)
        ADD_FAILURE() << "a text lies on the picture " << name << ", whose colour is not known";
}
