// Widgets without drawing: colour markup, pointer routing to buttons, blocking, layouts,
// 2D picking and random draws.
#include <gmock/gmock.h>

#include "platform/render_list.h"
#include "platform/unicode.h"
#include "platform/widgets/button.h"
#include "platform/widgets/collider.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/text_label.h"
#include "test_support.h"

TEST(Markup, ColorTagsBecomeRuns) {
    Color base = Color::Black();
    Color blue{0, 0, 1, 1};
    struct Case {
        std::u16string text;
        std::vector<TextRun> runs;
    } cases[] = {
        {u"Record <color=#0000FFFF>12</color>", {{u"Record ", base}, {u"12", blue}}},
        {u"plain", {{u"plain", base}}},
        {u"<color=#0000FF>x</color>y", {{u"x", blue}, {u"y", base}}},
        {u"<color=#nothex>x</color>", {{u"<color=#nothex>x</color>", base}}},
        {u"a</color>b", {{u"a</color>b", base}}},
        {u"<color=#0000FFFF>open", {{u"open", blue}}},
        {u"", {}},
    };
    for (auto& c : cases)
        EXPECT_EQ(ParseColorMarkup(c.text, base), c.runs) << Unicode::ToUtf8(c.text);
}

class Pointer : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneNode* b = engine->sceneRoot().AddChild("Button");
        b->SetRect(100, 100, 200, 100);
        b->AddComponent<Picture>();
        button = b->AddComponent<Button>();
        button->AddListener([this] { ++clicks; });
        engine->Frame(0);
    }
    void Tap(Vec2 down, Vec2 up) {
        engine->input().PointerDown(down);
        engine->input().PointerUp(up);
        engine->Frame(1.0 / 60);
    }
    std::unique_ptr<Engine> engine = TestEngine();
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(Pointer, ClickNeedsDownAndUpOnTheButton) {
    Tap({150, 150}, {160, 160});
    EXPECT_EQ(clicks, 1);
    Tap({150, 150}, {900, 900});  // dragged off before release
    Tap({900, 900}, {150, 150});  // pressed elsewhere
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(engine->input().PrimaryReleased());
}

TEST_F(Pointer, NotInteractableOrRemovedListenersDoNothing) {
    button->interactable = false;
    Tap({150, 150}, {150, 150});
    button->interactable = true;
    button->RemoveAllListeners();
    Tap({150, 150}, {150, 150});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, AnOverlayAboveCatchesThePress) {
    SceneNode* overlay = engine->sceneRoot().AddChild("Overlay");
    overlay->Stretch();
    overlay->AddComponent<Picture>()->color = Color::Clear();
    Tap({150, 150}, {150, 150});
    EXPECT_EQ(clicks, 0);
    overlay->GetComponent<Picture>()->raycastTarget = false;
    Tap({150, 150}, {150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, DrawingLayerDecidesWhatIsOnTop) {
    SceneNode* under = engine->sceneRoot().AddChild("Under");
    under->Stretch();
    under->AddComponent<Picture>();
    under->order = -1;  // a backdrop added later but drawn below
    Tap({150, 150}, {150, 150});
    EXPECT_EQ(clicks, 1);
    auto items = DrawOrder(*engine);
    EXPECT_EQ(items.front().node, under);
}

TEST(Layouts, GridFillsRowsAndReversedRowEndsWithTheFirstChild) {
    auto engine = TestEngine();
    SceneNode* grid = engine->sceneRoot().AddChild("Grid");
    grid->SetRect(0, 0, 700, 400);
    auto* g = grid->AddComponent<GridLayout>();
    g->cellSize = {100, 100};
    g->columns = 3;
    g->spacing = {10, 10};
    g->centre = false;
    for (int i = 0; i < 5; ++i) grid->AddChild("Cell");
    SceneNode* row = engine->sceneRoot().AddChild("Row");
    row->SetRect(0, 500, 300, 100);
    auto* r = row->AddComponent<RowLayout>();
    r->reversed = true;
    r->alignment = 0;
    for (int i = 0; i < 3; ++i) row->AddChild("Slot")->size = {100, 100};
    engine->Frame(0);
    EXPECT_EQ(grid->ChildAt(4)->ScreenRect(), (Rect{110, 110, 100, 100}));
    EXPECT_EQ(row->ChildAt(0)->ScreenRect(), (Rect{200, 500, 100, 100}));
    EXPECT_EQ(row->ChildAt(2)->ScreenRect(), (Rect{0, 500, 100, 100}));

    // Boxes of two: a wider gap after every second column and row, and the block stays centred.
    g->groupEvery = 2;
    g->groupGap = {20, 30};
    g->centre = true;
    grid->SetRect(0, 0, 400, 400);
    for (int i = 0; i < 4; ++i) grid->AddChild("Cell");  // nine cells: three rows of three
    engine->Frame(0);
    EXPECT_EQ(grid->ChildAt(0)->ScreenRect(), (Rect{30, 25, 100, 100}));
    EXPECT_EQ(grid->ChildAt(1)->ScreenRect(), (Rect{140, 25, 100, 100}));
    EXPECT_EQ(grid->ChildAt(2)->ScreenRect(), (Rect{270, 25, 100, 100}));
    EXPECT_EQ(grid->ChildAt(8)->ScreenRect(), (Rect{270, 275, 100, 100}));
}

TEST(Picking, ColliderUnderTheScenePointIsFoundTopmostFirst) {
    auto engine = TestEngine();
    SceneNode* cam = engine->sceneRoot().AddChild("Main Camera");
    cam->AddComponent<Camera>();
    SceneNode* low = engine->sceneRoot().AddChild("Low");
    low->SetRect(0, 0, 500, 500);
    low->AddComponent<Collider2D>();
    SceneNode* high = engine->sceneRoot().AddChild("High");
    high->SetRect(100, 100, 100, 100);
    high->AddComponent<Collider2D>()->shape = Collider2D::Shape::Circle;
    engine->Frame(0);
    Camera* main = Camera::Main(*engine);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(engine->Pick2D(main->ScreenToScene({150, 150})), high);
    EXPECT_EQ(engine->Pick2D({102, 102}), low) << "outside the circle, inside the box below";
    EXPECT_EQ(engine->Pick2D({800, 800}), nullptr);
}

TEST(RandomDraws, IntegersStayInRangeScriptsForceDraws) {
    Random a(42), b(42);
    bool sawMin = false, sawLast = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawMin |= v == 3, sawLast |= v == 6;
        EXPECT_EQ(v, b.Range(3, 7)) << "same seed, same draws";
        float f = a.Value();
        b.Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin && sawLast);
    EXPECT_EQ(a.Range(5, 5), 5);
    a.ScriptInts({2, 99});
    EXPECT_EQ(a.Range(0, 4), 2);
    EXPECT_EQ(a.Range(0, 4), 3) << "scripted values are clamped into the range";
}

// A hover handler that notes each call and may remove its own node at once.
class HoverProbe : public Component {
    QUARTET_COMPONENT(HoverProbe)
  public:
    std::string label;
    std::vector<std::string>* journal = nullptr;
    bool destroyOnEnter = false;
    bool destroyOnExit = false;
    bool OnPointerEnter(const PointerEvent&) override {
        journal->push_back(label + ".enter");
        if (destroyOnEnter) engine().DestroyImmediate(&node());
        return false;
    }
    bool OnPointerExit(const PointerEvent&) override {
        journal->push_back(label + ".exit");
        if (destroyOnExit) engine().DestroyImmediate(&node());
        return false;
    }
};

TEST(Hover, HandlersThatDestroyTheirNodeOrAreSwitchedOffAreSafe) {
    auto engine = TestEngine();
    std::vector<std::string> journal;
    auto addTarget = [&](const std::string& name, Rect r) {
        SceneNode* parent = engine->sceneRoot().AddChild(name + "Parent");
        parent->Stretch();
        SceneNode* n = parent->AddChild(name);
        n->SetRect(r.x, r.y, r.w, r.h);
        n->AddComponent<Picture>();
        // Two probes on the node: the walk must go on safely past the one that frees it.
        for (const char* k : {"1", "2"}) {
            auto* probe = n->AddComponent<HoverProbe>();
            probe->label = name + k;
            probe->journal = &journal;
        }
        return n;
    };
    SceneNode* a = addTarget("A", {0, 0, 100, 100});
    SceneNode* b = addTarget("B", {200, 0, 100, 100});
    engine->Frame(0);
    auto move = [&](Vec2 p) {
        engine->input().PointerMove(p);
        engine->Frame(1.0 / 60);  // under ASan a read of a freed node fails here
    };

    a->GetComponent<HoverProbe>()->destroyOnEnter = true;
    move({50, 50});
    EXPECT_EQ(engine->FindPath("AParent/A"), nullptr);
    move({250, 50});

    // Leaving B: its switched-off probe is not called; the other one frees the node on exit.
    b->GetComponents<HoverProbe>()[0]->SetEnabled(false);
    b->GetComponents<HoverProbe>()[1]->destroyOnExit = true;
    move({500, 500});
    EXPECT_EQ(engine->FindPath("BParent/B"), nullptr);
    EXPECT_NE(engine->FindPath("BParent"), nullptr);
    EXPECT_THAT(journal, ::testing::ElementsAre("A1.enter", "B1.enter", "B2.enter", "B2.exit"));
}
