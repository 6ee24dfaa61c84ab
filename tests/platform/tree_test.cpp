// Scene tree behaviour: templates, both destroys, survivors across scene loads, named
// dispatch, driver paths and scene loading errors.
#include <gmock/gmock.h>

#include "platform/widgets/button.h"
#include "platform/widgets/text_label.h"
#include "test_support.h"

using ::testing::ElementsAre;

namespace {
// A template component that points at a child of its own template.
class Holder : public Component {
    QUARTET_COMPONENT(Holder)
  public:
    int value = 0;
    Ref<SceneNode> target;
    bool awoke = false;
    void Awake() override { awoke = true; }
    void OnCloned(const CloneContext& ctx) override { ctx.Remap(target); }
};
}  // namespace

TEST(Instantiate, CopiesTheSubtreeAsLastChildWithFieldsAndRemappedReferences) {
    auto engine = TestEngine();
    SceneNode* tmpl = engine->CreateTemplate("Key");
    auto* h = tmpl->AddComponent<Holder>();
    h->value = 7;
    SceneNode* label = tmpl->AddChild("Text");
    label->AddComponent<TextLabel>()->SetText(u"A");
    h->target = label;
    auto* button = tmpl->AddComponent<Button>();
    button->Bind(h, "Nothing");
    EXPECT_FALSE(h->awoke);  // templates never come alive

    SceneNode* parent = engine->sceneRoot().AddChild("Panel");
    parent->AddChild("First");
    SceneNode* copy = engine->Instantiate(*tmpl, *parent);

    EXPECT_EQ(parent->ChildAt(1), copy);
    auto* ch = copy->GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->value, 7);
    EXPECT_TRUE(ch->awoke) << "creation hooks run at once under a live parent";
    EXPECT_EQ(ch->target.get(), copy->Child("Text")) << "reference points into the copy";
    EXPECT_EQ(copy->Child("Text")->GetComponent<TextLabel>()->text(), u"A");
    EXPECT_EQ(copy->GetComponent<Button>()->bindings[0].target.get(), ch);
}

TEST(Destroy, DeferredWaitsForTheEndOfTheFrameImmediateDoesNot) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
    auto engine = TestEngine();
    SceneNode* a = engine->sceneRoot().AddChild("A");
    a->AddComponent<Recorder>("a", &j);
    SceneNode* b = engine->sceneRoot().AddChild("B");
    b->AddComponent<Recorder>("b", &j);
    Ref<SceneNode> ra(a), rb(b);
    engine->Frame(0);

    engine->Destroy(a);
    EXPECT_TRUE(ra) << "still there until the frame ends";
    engine->DestroyImmediate(b);
    EXPECT_FALSE(rb);
    engine->Frame(0);
    EXPECT_FALSE(ra);
    // Each destroyed component ran its removal hooks exactly once.
    EXPECT_EQ(std::count(j.begin(), j.end(), "a.OnDestroy"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "b.OnDestroy"), 1);
}

TEST(Destroy, ImmediateDestroyOfItselfDuringAwakeStopsTheRestOfTheNode) {
    // A second copy of a singleton removes its node while it wakes; its siblings never wake.
    class SelfDestruct : public Component {
        QUARTET_COMPONENT(SelfDestruct)
      public:
        void Awake() override { engine().DestroyImmediate(&node()); }
    };
    std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
    auto engine = TestEngine();
    engine->scenes().Register("S", [&](Engine&, SceneNode& root) {
        SceneNode* n = root.AddChild("Copy");
        n->AddComponent<SelfDestruct>();
        n->AddComponent<Recorder>("sibling", &j);
        root.AddChild("Other")->AddComponent<Recorder>("other", &j);
    });
    engine->scenes().LoadScene("S");
    engine->Frame(0);
    EXPECT_EQ(engine->FindPath("Copy"), nullptr);
    EXPECT_THAT(j, ElementsAre("other.Awake", "other.OnEnable"));
}

TEST(Survivors, KeepTheirStateAcrossSceneLoads) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
    auto engine = TestEngine();
    engine->scenes().Register("Menu", [&](Engine&, SceneNode& root) {
        root.AddChild("Manager")->AddChild("Panel")->AddComponent<Recorder>("m", &j);
        root.AddChild("Local")->AddComponent<Recorder>("l", &j);
    });
    engine->scenes().Register("Game", [&](Engine&, SceneNode&) {});
    engine->scenes().LoadScene("Menu");
    engine->Frame(0);
    engine->MarkSurvivesSceneChanges(engine->FindPath("Manager/Panel"));  // moves the top node
    engine->scenes().LoadScene("Game");
    engine->Frame(0);
    j.clear();
    engine->Frame(0);
    EXPECT_NE(engine->FindPath("Manager/Panel"), nullptr);
    EXPECT_TRUE(engine->SurvivesSceneChanges(engine->FindPath("Manager")));
    EXPECT_EQ(engine->FindPath("Local"), nullptr);
    EXPECT_THAT(j, ElementsAre("m.Update", "m.LateUpdate"));
}

TEST(SceneLoader, UnknownNameLogsOneLineAndTheSceneStays) {
    auto engine = TestEngine();
    engine->scenes().Register("Menu", [](Engine&, SceneNode& root) { root.AddChild("X"); });
    engine->scenes().LoadScene("Menu");
    engine->Frame(0);
    engine->log().TakeLines();
    engine->scenes().LoadScene("Sudoku");
    engine->Frame(0);
    EXPECT_THAT(engine->log().TakeLines(), ElementsAre("Scene 'Sudoku' does not exist"));
    EXPECT_EQ(engine->scenes().current(), "Menu");
    EXPECT_NE(engine->FindPath("X"), nullptr);
}

TEST(Messages, SendMessageUpwardsReachesEveryAncestorWithTheMethod) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
    auto engine = TestEngine();
    SceneNode* top = engine->sceneRoot().AddChild("Top");
    top->AddComponent<Recorder>("top", &j);
    SceneNode* mid = top->AddChild("Mid");
    mid->AddComponent<TextLabel>();  // has no such method: skipped silently
    SceneNode* leaf = mid->AddChild("Leaf");
    leaf->AddComponent<Recorder>("leaf", &j);
    j.clear();
    leaf->SendMessageUpwards("Tell", std::string("hi"));
    EXPECT_THAT(j, ElementsAre("leaf.Tell:hi", "top.Tell:hi"));
    EXPECT_FALSE(leaf->GetComponent<Recorder>()->Invoke("NoSuchMethod"));
}

TEST(Paths, SameNamedSiblingsAreNumberedAndFoundAgain) {
    auto engine = TestEngine();
    SceneNode* row = engine->sceneRoot().AddChild("Row");
    SceneNode* k0 = row->AddChild("Key");
    SceneNode* k1 = row->AddChild("Key");
    SceneNode* solo = row->AddChild("Solo");
    EXPECT_EQ(Engine::PathOf(*k0), "Row/Key#0");
    EXPECT_EQ(Engine::PathOf(*k1), "Row/Key#1");
    EXPECT_EQ(Engine::PathOf(*solo), "Row/Solo");
    EXPECT_EQ(engine->FindPath("Row/Key#1"), k1);
    EXPECT_EQ(engine->FindPath("Row/Key"), k0);
    EXPECT_EQ(engine->FindPath("Row/Key#2"), nullptr);
}

TEST(Geometry, AnchorsPivotScaleAndRotationGiveTheScreenRectangle) {
    auto engine = TestEngine();
    SceneNode* panel = engine->sceneRoot().AddChild("Panel");
    panel->SetRect(100, 200, 400, 300);
    SceneNode* fill = panel->AddChild("Fill");
    fill->Stretch(10, 10, 10, 10);
    EXPECT_EQ(fill->ScreenRect(), (Rect{110, 210, 380, 280}));
    SceneNode* centred = panel->AddChild("Centre");
    centred->Place({0.5f, 0.5f}, {0, 0}, {100, 50});
    EXPECT_EQ(centred->ScreenRect(), (Rect{250, 325, 100, 50}));
    centred->scale = {2, 2};
    EXPECT_EQ(centred->ScreenRect(), (Rect{200, 300, 200, 100}));
    centred->scale = {1, 1};
    centred->rotation = 90;
    Rect r = centred->ScreenRect();
    EXPECT_NEAR(r.w, 50, 1e-3);
    EXPECT_NEAR(r.h, 100, 1e-3);
    EXPECT_NEAR(r.x + r.w / 2, 300, 1e-3);
}
