// Animation players: events in the right frame, sampling, parameters and transitions, rebind.
#include <gmock/gmock.h>

#include "platform/animation.h"
#include "platform/widgets/picture.h"
#include "test_support.h"

using ::testing::ElementsAre;

class Animation : public ::testing::Test {
  protected:
    void SetUp() override {
        node = engine->sceneRoot().AddChild("Fade");
        node->AddComponent<Picture>();
        node->AddComponent<Recorder>("fade", &j);
        anim = node->AddComponent<AnimationPlayer>();
        AnimState in;
        in.clip.duration = 1;
        in.clip.Add("", AnimProperty::Alpha).Key(0, 0).Key(1, 1);
        in.clip.Event(0, "Tell", std::string("start"))
            .Event(0.5f, "Ping")
            .Event(1, "Tell", std::string("end"));
        AnimState out;
        out.clip.duration = 0.5f;
        out.clip.Add("", AnimProperty::Position).Key(0, 0, 0).Key(0.5f, 100, 50);
        anim->states = {{"In", in}, {"Out", out}};
        anim->initialState = "In";
        anim->transitions.push_back({"", "Out", "phase", AnimTransition::Test::Equals, 2});
        engine->Frame(0);
        atStart = Events();
    }
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (auto& s : j)
            if (s.find("Tell") != std::string::npos || s.find("Ping") != std::string::npos)
                out.push_back(s);
        j.clear();
        return out;
    }
    std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
    std::unique_ptr<Engine> engine = TestEngine();
    SceneNode* node = nullptr;
    AnimationPlayer* anim = nullptr;
    std::vector<std::string> atStart;  // events of the frame the clip began in
};

TEST_F(Animation, EventsFireInTheFrameThatCrossesTheirTime) {
    EXPECT_THAT(atStart, ElementsAre("fade.Tell:start"));
    for (int i = 0; i < 4; ++i) engine->Frame(0.1);  // 0.4
    EXPECT_TRUE(Events().empty());
    engine->Frame(0.1);  // 0.5 exactly
    EXPECT_THAT(Events(), ElementsAre("fade.Ping"));
    engine->Frame(0.6);  // past the end: the end event fires once, the clip holds its last frame
    EXPECT_THAT(Events(), ElementsAre("fade.Tell:end"));
    engine->Frame(0.1);
    EXPECT_TRUE(Events().empty());
    EXPECT_FLOAT_EQ(node->GetComponent<Picture>()->color.a, 1.0f);
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(Animation, SamplesTracksBetweenKeys) {
    engine->Frame(0.25);
    EXPECT_NEAR(node->GetComponent<Picture>()->color.a, 0.25f, 1e-5);
}

TEST_F(Animation, IntegerParameterTakesTheTransition) {
    engine->Frame(0.1);
    anim->SetInteger("phase", 1);
    engine->Frame(0.1);
    EXPECT_EQ(anim->currentState(), "In");
    anim->SetInteger("phase", 2);
    engine->Frame(0.25);
    EXPECT_EQ(anim->currentState(), "Out");
    EXPECT_NEAR(node->position.x, 50, 1e-3);
}

TEST_F(Animation, ReactivationAndRebindReturnToTheInitialStateAndDefaults) {
    anim->parameterDefaults = {{"phase", 0}};
    anim->SetInteger("phase", 2);
    engine->Frame(0.1);
    EXPECT_EQ(anim->currentState(), "Out");
    anim->Rebind();
    EXPECT_EQ(anim->currentState(), "In");
    EXPECT_EQ(anim->GetInteger("phase"), 0);
    engine->Frame(0.6);
    Events();
    // Switching the node off and on plays the initial state again, start event included.
    node->SetActive(false);
    node->SetActive(true);
    engine->Frame(0.1);
    EXPECT_THAT(Events(), ElementsAre("fade.Tell:start"));
}

TEST_F(Animation, AnEventThatSwitchesTheNodeOffStopsTheRest) {
    class Off : public Component {
        QUARTET_COMPONENT(Off)
      public:
        void Desactivar() { node().SetActive(false); }
        const MethodTable& Methods() const override {
            static const MethodTable t{{"Ping", Method(&Off::Desactivar)}};
            return t;
        }
    };
    node->AddComponent<Off>();
    engine->Frame(1.0);  // crosses Ping (switches off) and the end event
    EXPECT_THAT(Events(), ElementsAre("fade.Ping"));
    EXPECT_FALSE(node->activeSelf());
}
