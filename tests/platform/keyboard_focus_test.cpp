// The keyboard focus on a small screen of its own: what it visits (covered and switched-off
// buttons are passed over), what Return or Space press with and without the ring, game keys
// that hide it, and Ctrl+Q.
#include "platform/engine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/focusable.h"
#include "platform/widgets/picture.h"
#include "test_support.h"

namespace {
struct Screen {
    std::unique_ptr<Engine> engine = TestEngine();
    std::vector<std::string> pressed;
    Button* Add(const std::string& name, Rect r, int layer = 0) {
        SceneNode* n = engine->sceneRoot().AddChild(name);
        n->SetRect(r.x, r.y, r.w, r.h);
        n->order = layer;
        n->AddComponent<Picture>(Color::White());
        auto* b = n->AddComponent<Button>();
        b->AddListener([this, name] { pressed.push_back(name); });
        return b;
    }
    std::string Key(const std::string& key) {
        engine->input().Key(key);
        engine->Frame(1 / 60.0);
        SceneNode* f = engine->focus().focused();
        return f ? f->name : "";
    }
};

// Uses the arrows as a game's own keys, as Sudoku's board does.
class ArrowGame : public Component {
    QUARTET_COMPONENT(ArrowGame)
  public:
    void Update() override {
        Input& in = engine().input();
        for (const std::string& k : std::vector<std::string>(in.KeysThisFrame()))
            if (k == "Left" || k == "Right") in.Use(k);
    }
};
}  // namespace

TEST(KeyboardFocus, VisitsWhatATapReachesInReadingOrder) {
    Screen s;
    s.Add("B", {600, 100, 200, 100});
    s.Add("A", {100, 120, 200, 100});  // the same row as B, to its left
    s.Add("C", {100, 400, 200, 100});
    s.Add("Off", {100, 700, 200, 100})->interactable = false;
    s.Add("Hidden", {400, 700, 200, 100})->node().SetActive(false);
    s.Add("Covered", {100, 1000, 200, 100});
    s.Add("Cover", {0, 950, 1080, 300}, 5)->focusable = false;
    SceneNode* cell = s.engine->sceneRoot().AddChild("Cell");  // no widget: a collider's cell
    cell->SetRect(700, 400, 100, 100);
    cell->AddComponent<Focusable>();
    s.engine->Frame(1 / 60.0);
    EXPECT_EQ(s.Key("Tab"), "A");
    EXPECT_EQ(s.Key("Tab"), "B");
    EXPECT_EQ(s.Key("Tab"), "C");
    EXPECT_EQ(s.Key("Tab"), "Cell");
    EXPECT_EQ(s.Key("Tab"), "A");
    EXPECT_EQ(s.Key("Shift+Tab"), "Cell");
    EXPECT_EQ(s.Key("Up"), "B");  // the nearest that way
    EXPECT_EQ(s.Key("Left"), "A");
    EXPECT_EQ(s.Key("Return"), "A");
    EXPECT_EQ(s.pressed, std::vector<std::string>{"A"});
    // A press of the pointer hides the ring; Return then has nothing to press.
    s.engine->input().PointerDown({5, 1900});
    s.engine->input().PointerUp({5, 1900});
    EXPECT_EQ(s.Key("Space"), "");
    EXPECT_EQ(s.pressed.size(), 1u);
}

TEST(KeyboardFocus, WithoutTheRingReturnPressesTheDefaultOnlyAndGameKeysKeepItAway) {
    Screen s;
    s.Add("A", {100, 100, 200, 100});
    Button* next = s.Add("Next", {100, 600, 200, 100});
    next->isDefault = true;
    next->node().SetActive(false);
    s.engine->sceneRoot().AddChild("Game")->AddComponent<ArrowGame>();
    s.engine->Frame(1 / 60.0);
    s.Key("Return");  // no ring, no default on show: the key is the game's
    EXPECT_TRUE(s.pressed.empty());
    next->node().SetActive(true);
    s.Key("Return");
    EXPECT_EQ(s.pressed, std::vector<std::string>{"Next"});
    EXPECT_EQ(s.Key("Right"), "");     // the game's arrow
    EXPECT_EQ(s.Key("Down"), "Next");  // not the game's: the ring shows on the default
    EXPECT_EQ(s.Key("Right"), "");     // a game key hides it again
}

TEST(KeyboardFocus, CtrlQAsksTheDeviceToQuit) {
    Screen s;
    s.Key("Q");
    EXPECT_FALSE(s.engine->device().quitRequested());
    s.Key("Ctrl+Q");
    EXPECT_TRUE(s.engine->device().quitRequested());
}
