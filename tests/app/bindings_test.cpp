// Every scene of the program, loaded as it ships: each button binding and each animation event
// reaches a method of a component there to answer it, since a name that reaches none would do
// nothing without a word.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/registry.h"
#include "examples/examples.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/widgets/button.h"
#include "scenes/games.h"

using ::testing::IsEmpty;

namespace {
bool Answers(const Component& component, const std::string& method) {
    return component.Methods().Find(method) != nullptr;
}

// "Scene: path: what" for each binding or event of the node that reaches no method.
struct Walk {
    std::vector<std::string> unanswered;
    int bindings = 0;
    int events = 0;
};

void Unanswered(const SceneNode& node, const std::string& scene, Walk& walk) {
    std::vector<std::string>& out = walk.unanswered;
    const std::string where = scene + ": " + Engine::PathOf(node) + ": ";
    for (const auto& component : node.Components()) {
        if (const auto* button = dynamic_cast<const Button*>(component.get()))
            for (const Button::Binding& b : button->bindings) {
                ++walk.bindings;
                const Component* target = b.target.get();
                if (!target)
                    out.push_back(where + "button bound to a component gone, method " + b.method);
                else if (!Answers(*target, b.method))
                    out.push_back(where + "button bound to " + std::string(target->TypeName()) +
                                  "." + b.method + ", which it does not have");
            }
        if (const auto* player = dynamic_cast<const AnimationPlayer*>(component.get()))
            for (const auto& [state, s] : player->states)
                for (const AnimEvent& e : s.clip.events) {
                    ++walk.events;
                    bool answered = false;
                    for (const auto& c : node.Components()) answered |= Answers(*c, e.method);
                    if (!answered)
                        out.push_back(where + "animation " + state + " raises " + e.method +
                                      ", which no component of its node answers");
                }
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) Unanswered(*node.ChildAt(i), scene, walk);
}
}  // namespace

TEST(Bindings, EveryButtonAndAnimationEventOfEverySceneReachesAMethod) {
    std::vector<std::string> scenes{"Splash", "Game"};
    for (const GameEntry& game : Games()) scenes.push_back(game.scene);
    for (std::string_view example : kExampleScenes) scenes.emplace_back(example);

    Walk walk;
    for (const std::string& scene : scenes) {
        auto engine = MakeHeadlessEngine({QUARTET_TEST_RESOURCES, std::nullopt, "English"});
        RegisterAllScenes(engine->scenes());
        ASSERT_TRUE(engine->scenes().Has(scene)) << scene;
        engine->scenes().LoadScene(scene);
        AdvanceSeconds(*engine, 0.5);
        for (SceneNode* root : engine->Roots()) Unanswered(*root, scene, walk);
    }
    EXPECT_THAT(walk.unanswered, IsEmpty());
    // The walk saw the scenes' bindings and events, not an empty tree.
    EXPECT_GT(walk.bindings, 0);
    EXPECT_GT(walk.events, 0);
}

// A binding or an event naming a method nobody has says so in the log, once however often it
// fires.
TEST(Bindings, AMissingMethodIsLoggedOnce) {
    auto engine = MakeHeadlessEngine({QUARTET_TEST_RESOURCES, std::nullopt, "English"});
    engine->scenes().Register("Probe", [](Engine&, SceneNode& root) {
        SceneNode* node = root.AddChild("Probe");
        auto* button = node->AddComponent<Button>();
        auto* anim = node->AddComponent<AnimationPlayer>();
        button->Bind(anim, "NoSuchMethod");
        anim->states["Loop"].clip.loop = true;
        anim->states["Loop"].clip.duration = 0.1f;
        anim->states["Loop"].clip.Event(0.05f, "NoSuchEvent");
        anim->initialState = "Loop";
    });
    engine->scenes().LoadScene("Probe");
    engine->Frame(1.0 / 60);
    engine->log().TakeLines();
    auto* button = engine->FindComponent<Button>();
    ASSERT_NE(button, nullptr);
    for (int i = 0; i < 3; ++i) button->Press();
    AdvanceSeconds(*engine, 0.5);
    EXPECT_THAT(engine->log().TakeLines(),
                ::testing::ElementsAre("Button Probe: AnimationPlayer has no method NoSuchMethod",
                                       "Animation Probe: no component answers NoSuchEvent"));
}
