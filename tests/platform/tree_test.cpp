// Scene tree behaviour: templates, both destroys, survivors across scene loads, named
// dispatch, driver paths and scene loading errors.
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <vector>

#include "platform/render_list.h"
#include "platform/widgets/button.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/text_label.h"
#include "test_support.h"

using ::testing::ElementsAre;

namespace {
// A template component that points at parts of its own template in every way a component
// holds links: plain, to a component, in an array, in a vector of structs, captured in a
// callback, inherited, and one that points outside. None of them is listed anywhere.
struct Link {
    Ref<Component> target;
    int weight = 0;
};
class HolderBase : public Component {
  public:
    Ref<SceneNode> inherited;
};
class Holder : public HolderBase {
    QUARTET_COMPONENT(Holder)
  public:
    Holder() = default;
    // Builds its copy of the links through temporaries and a growing vector, as a hand-written
    // copy constructor might: the Refs made and dropped on the way must not be retargeted.
    Holder(const Holder& other)
        : HolderBase(other),
          value(other.value),
          target(other.target),
          label(other.label),
          pair(other.pair),
          outside(other.outside),
          callback(other.callback) {
        for (const Link& l : other.links) {
            Link copy = l;
            links.push_back(copy);
        }
    }
    int value = 0;
    Ref<SceneNode> target;
    Ref<TextLabel> label;
    std::array<Ref<SceneNode>, 2> pair;
    std::vector<Link> links;
    Ref<SceneNode> outside;
    std::function<SceneNode*()> callback;
    bool awoke = false;
    void Awake() override { awoke = true; }
};
}  // namespace

TEST(Instantiate, CopiesTheSubtreeAsLastChildWithFieldsAndRemappedReferences) {
    auto engine = TestEngine();
    SceneNode* tmpl = engine->CreateTemplate("Key");
    auto* h = tmpl->AddComponent<Holder>();
    h->value = 7;
    SceneNode* text = tmpl->AddChild("Text");
    auto* label = text->AddComponent<TextLabel>();
    label->SetText(u"A");
    SceneNode* mark = text->AddChild("Mark");
    h->target = text;
    auto* button = tmpl->AddComponent<Button>();
    button->Bind(h, "Nothing");
    SceneNode* elsewhere = engine->sceneRoot().AddChild("Elsewhere");
    h->label = label;
    h->pair = {mark, tmpl};
    for (int i = 0; i < 5; ++i) h->links.push_back({i % 2 ? Ref<Component>(label) : button, i});
    h->outside = elsewhere;
    h->inherited = mark;
    h->callback = [ref = Ref<SceneNode>(mark)] { return ref.get(); };
    EXPECT_FALSE(h->awoke);  // templates never come alive

    SceneNode* parent = engine->sceneRoot().AddChild("Panel");
    parent->AddChild("First");
    SceneNode* copy = engine->Instantiate(*tmpl, *parent);

    EXPECT_EQ(parent->ChildAt(1), copy);
    auto* ch = copy->GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->value, 7);
    EXPECT_TRUE(ch->awoke) << "creation hooks run at once under a live parent";
    SceneNode* copyText = copy->Child("Text");
    SceneNode* copyMark = copyText->Child("Mark");
    auto* copyLabel = copyText->GetComponent<TextLabel>();
    auto* copyButton = copy->GetComponent<Button>();
    EXPECT_EQ(copyLabel->text(), u"A");
    EXPECT_EQ(copyButton->bindings[0].target.get(), ch);
    // Every link that aimed inside the template aims into the copy.
    EXPECT_EQ(ch->target.get(), copyText);
    EXPECT_EQ(ch->label.get(), copyLabel);
    EXPECT_EQ(ch->pair[0].get(), copyMark);
    EXPECT_EQ(ch->pair[1].get(), copy) << "the template's top";
    ASSERT_EQ(ch->links.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        Component* want = i % 2 ? static_cast<Component*>(copyLabel) : copyButton;
        EXPECT_EQ(ch->links[i].target.get(), want) << i;
        EXPECT_EQ(ch->links[i].weight, i);
    }
    EXPECT_EQ(ch->inherited.get(), copyMark);
    EXPECT_EQ(ch->callback(), copyMark);
    EXPECT_EQ(ch->outside.get(), elsewhere) << "a link outside the template stays";
    // The template itself is untouched, and a later copy of a copy maps into the new one.
    EXPECT_EQ(h->target.get(), text);
    EXPECT_EQ(h->links[1].target.get(), label);
    SceneNode* second = engine->Instantiate(*copy, *parent);
    EXPECT_EQ(second->GetComponent<Holder>()->pair[0].get(), second->Child("Text")->Child("Mark"));
    EXPECT_EQ(ch->pair[0].get(), copyMark);
    // Links made after the copy are plain links again.
    Ref<SceneNode> later(text);
    EXPECT_EQ(later.get(), text);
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

// A look at a scene ahead: built as a change would, but no hook runs, the current scene and
// its templates stay, the look's own templates come with it, and switched-off nodes are
// among what it would draw when asked for.
TEST(SceneLoader, ADetachedBuildRunsNoHookAndLeavesTheSceneAsItWas) {
    std::vector<std::string> j;
    auto engine = TestEngine();
    engine->scenes().Register("Menu", [&](Engine& e, SceneNode& root) {
        root.AddChild("Here")->AddComponent<Recorder>("menu", &j);
        e.CreateTemplate("MenuKey")->AddComponent<Recorder>("menukey", &j);
    });
    engine->scenes().Register("Game", [&](Engine& e, SceneNode& root) {
        root.AddChild("Board")->AddComponent<Recorder>("game", &j);
        SceneNode* card = root.AddChild("Card");
        card->AddComponent<Picture>("UI/panel");
        card->SetActive(false);
        e.CreateTemplate("Cell")->AddComponent<Picture>("UI/button");
    });
    engine->scenes().LoadScene("Menu");
    engine->Frame(0);
    SceneNode* menuKey = engine->CreateTemplate("Later");
    j.clear();

    Engine::Detached look = engine->BuildDetached("Game");
    ASSERT_NE(look.root, nullptr);
    ASSERT_EQ(look.templates.size(), 1u);
    EXPECT_EQ(look.templates[0]->name, "Cell");
    EXPECT_EQ(DrawOrderOf(*look.root, kPortraitCanvas, false).size(), 0u);
    std::vector<DrawItem> all = DrawOrderOf(*look.root, kPortraitCanvas, true);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].node->name, "Card");
    EXPECT_EQ(DrawOrderOf(*look.templates[0], kPortraitCanvas, true, true).size(), 1u);
    look = {};
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(engine->scenes().current(), "Menu");
    EXPECT_NE(engine->FindPath("Here"), nullptr);
    EXPECT_EQ(engine->FindPath("Board"), nullptr);
    // The scene's own templates are still there to copy.
    EXPECT_NE(engine->Instantiate(*menuKey, engine->sceneRoot()), nullptr);
    EXPECT_EQ(engine->BuildDetached("Nowhere").root, nullptr);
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
