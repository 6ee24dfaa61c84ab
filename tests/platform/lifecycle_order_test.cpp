// The frame order: one journal of every hook of a small tree across creation, activation,
// frames, timers, animation events, a scene change and a deferred destroy.
#include <gmock/gmock.h>

#include "platform/animation.h"
#include "test_support.h"

using ::testing::ElementsAre;

TEST(FrameOrder, EveryHookOfASmallTreeInOrder) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
    auto engine = TestEngine();
    engine->scenes().Register("One", [&](Engine&, SceneNode& root) {
        SceneNode* a = root.AddChild("A");
        a->AddComponent<Recorder>("a", &j);
        SceneNode* b = a->AddChild("B");
        b->AddComponent<Recorder>("b", &j);
        SceneNode* c = root.AddChild("C");
        c->SetActive(false);
        c->AddComponent<Recorder>("c", &j);
        // An animation on A raises Ping on A's components a quarter second in.
        auto* anim = a->AddComponent<AnimationPlayer>();
        AnimState st;
        st.clip.duration = 0.5f;
        st.clip.Event(0.25f, "Ping");
        anim->states["Run"] = st;
        anim->initialState = "Run";
    });
    engine->scenes().Register("Two", [&](Engine&, SceneNode& root) {
        root.AddChild("D")->AddComponent<Recorder>("d", &j);
    });

    engine->scenes().LoadScene("One");
    engine->Frame(0);  // the load takes effect at the end of this frame
    EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
    j.clear();

    engine->Frame(0.1);
    EXPECT_THAT(j, ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                               "b.LateUpdate"));
    j.clear();

    // Activation mid-frame: C wakes at once, starts next frame.
    SceneNode* c = engine->FindPath("C");
    auto* a = engine->FindPath("A")->GetComponent<Recorder>();
    engine->delayed().After(*a, "Tell", 0.05, std::string("timer"));
    c->SetActive(true);
    EXPECT_THAT(j, ElementsAre("c.Awake", "c.OnEnable"));
    j.clear();

    engine->Frame(0.1);  // t = 0.2: the timer is due; the animation event at 0.25 is not yet
    EXPECT_THAT(j, ElementsAre("c.Start", "a.Update", "b.Update", "c.Update", "a.Tell:timer",
                               "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"));
    j.clear();

    engine->Frame(0.1);  // t = 0.3: the animation crosses 0.25 after the Updates
    EXPECT_THAT(j, ElementsAre("a.Update", "b.Update", "c.Update", "a.Ping", "a.LateUpdate",
                               "b.LateUpdate", "c.LateUpdate"));
    j.clear();

    // Deferred destroy: B still updates this frame, goes at its end.
    engine->Destroy(engine->FindPath("A/B"));
    engine->Frame(0.1);
    EXPECT_THAT(j, ElementsAre("a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                               "c.LateUpdate", "b.OnDisable", "b.OnDestroy"));
    EXPECT_EQ(engine->FindPath("A/B"), nullptr);
    j.clear();

    // Scene change: the old scene goes, the new one comes alive, all at the end of the frame.
    engine->scenes().LoadScene("Two");
    engine->Frame(0.1);
    EXPECT_THAT(j,
                ElementsAre("a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate", "a.OnDisable",
                            "c.OnDisable", "a.OnDestroy", "c.OnDestroy", "d.Awake", "d.OnEnable"));
    EXPECT_EQ(engine->scenes().current(), "Two");
}

TEST(FrameOrder, DeactivationRunsOnDisableAndReactivationOnEnableOnly) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
    auto engine = TestEngine();
    SceneNode* n = engine->sceneRoot().AddChild("N");
    n->AddComponent<Recorder>("n", &j);
    engine->Frame(0);
    n->SetActive(false);
    n->SetActive(true);
    engine->Frame(0);
    // Awake and Start happen once; the switch-off and back on run the pair of hooks.
    EXPECT_THAT(j, ElementsAre("n.Awake", "n.OnEnable", "n.Start", "n.Update", "n.LateUpdate",
                               "n.OnDisable", "n.OnEnable", "n.Update", "n.LateUpdate"));
}
