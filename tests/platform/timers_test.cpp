// Timed calls and routines on the virtual clock: timing, cancel, and dead or inactive targets.
#include <gmock/gmock.h>

#include "test_support.h"

using ::testing::ElementsAre;

// A call that schedules itself again from inside the call, as a sweep of steps does.
class Chain : public Component {
    QUARTET_COMPONENT(Chain)
  public:
    double wait = 0.03;
    int stepsLeft = 0;
    std::vector<double> at;
    void Step() {
        at.push_back(engine().time());
        if (--stepsLeft > 0) engine().delayed().After(*this, "Step", wait);
    }
    const MethodTable& Methods() const override {
        static const MethodTable t{{"Step", Method(&Chain::Step)}};
        return t;
    }
};

class Timers : public ::testing::Test {
  protected:
    void SetUp() override {
        node = engine->sceneRoot().AddChild("N");
        rec = node->AddComponent<Recorder>("n", nullptr);
        rec->journal = &j;
        engine->Frame(0);
        j.clear();
    }
    // Only the named calls, not the per-frame hooks.
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (auto& s : j)
            if (s.find("Tell") != std::string::npos || s.find("Ping") != std::string::npos ||
                s.find("step") != std::string::npos)
                out.push_back(s);
        return out;
    }
    std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
    std::unique_ptr<Engine> engine = TestEngine();
    SceneNode* node = nullptr;
    Recorder* rec = nullptr;
};

TEST_F(Timers, NamedCallFiresInTheFirstFrameAtOrAfterItsTime) {
    engine->delayed().After(*rec, "Ping", 1.5);
    AdvanceSeconds(*engine, 1.45);
    EXPECT_TRUE(Calls().empty());
    AdvanceSeconds(*engine, 0.1);
    EXPECT_THAT(Calls(), ElementsAre("n.Ping"));
    EXPECT_EQ(engine->delayed().PendingCount(), 0u);
}

TEST_F(Timers, ACallScheduledFromACallCountsFromWhenTheFirstWasDue) {
    // 17 steps 0.03 s apart on frames of 1/60 s: each lands in the first frame at or after its
    // own time, so the last comes 0.48 s after the first (not a frame later at every step).
    auto* chain = node->AddComponent<Chain>();
    chain->stepsLeft = 17;
    engine->delayed().After(*chain, "Step", 0.1);
    AdvanceSeconds(*engine, 1);
    ASSERT_EQ(chain->at.size(), 17u);
    const double frame = 1.0 / 60, first = chain->at[0];
    for (size_t k = 1; k < chain->at.size(); ++k) {
        double due = first + 0.03 * static_cast<double>(k);
        EXPECT_GE(chain->at[k], due - frame - 1e-9) << "step " << k;
        EXPECT_LT(chain->at[k], due + frame + 1e-9) << "step " << k;
    }
    EXPECT_NEAR(chain->at.back() - first, 0.48, frame + 1e-9);
}

TEST_F(Timers, AChainFasterThanTheFramesRunsOneStepAFrame) {
    auto* chain = node->AddComponent<Chain>();
    chain->wait = 0.001;
    chain->stepsLeft = 5;
    engine->delayed().After(*chain, "Step", 0);
    for (int f = 0; f < 5; ++f) engine->Frame(1.0 / 60);
    EXPECT_EQ(chain->at.size(), 5u);
    for (size_t k = 1; k < chain->at.size(); ++k)
        EXPECT_GT(chain->at[k], chain->at[k - 1]) << "two steps in one frame";
}

TEST_F(Timers, CancelAndCancelAllDropPendingCalls) {
    auto id = engine->delayed().After(*rec, "Tell", 0.1, std::string("one"));
    engine->delayed().After(*rec, "Tell", 0.1, std::string("two"));
    engine->delayed().After(*rec, "Ping", 0.1);
    engine->delayed().Cancel(id);
    EXPECT_TRUE(engine->delayed().IsPending(*rec, "Ping"));
    engine->delayed().CancelAll(*rec, "Ping");
    AdvanceSeconds(*engine, 0.5);
    EXPECT_THAT(Calls(), ElementsAre("n.Tell:two"));
}

TEST_F(Timers, NothingFiresOnADestroyedComponent) {
    engine->delayed().After(*rec, "Ping", 0.1);
    int steps = 0;
    engine->delayed().StartRoutine(*rec, [&]() -> std::optional<double> { return ++steps, 0.05; });
    engine->DestroyImmediate(node);
    AdvanceSeconds(*engine, 1);
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(engine->delayed().NextDue().has_value());
}

TEST_F(Timers, RoutineWaitsBetweenStepsAndEnds) {
    std::vector<double> at;
    int n = 0;
    engine->delayed().StartRoutine(
        *rec,
        [&]() -> std::optional<double> {
            at.push_back(engine->time());
            if (++n == 3) return std::nullopt;
            return 0.5;
        },
        0.25);
    AdvanceSeconds(*engine, 3);
    ASSERT_EQ(at.size(), 3u);
    // Each step runs in the first frame at or after its time.
    EXPECT_NEAR(at[0], 0.25, 1.0 / 60 + 1e-9);
    EXPECT_NEAR(at[1], 0.75, 1.0 / 60 + 1e-9);
    EXPECT_NEAR(at[2], 1.25, 1.0 / 60 + 1e-9);
}

TEST_F(Timers, RoutineOfASwitchedOffOwnerStopsForGood) {
    int steps = 0;
    engine->delayed().StartRoutine(*rec, [&]() -> std::optional<double> { return ++steps, 0.1; });
    AdvanceSeconds(*engine, 0.05);
    EXPECT_EQ(steps, 1);
    node->SetActive(false);
    AdvanceSeconds(*engine, 0.5);
    node->SetActive(true);
    AdvanceSeconds(*engine, 0.5);
    EXPECT_EQ(steps, 1);
}

TEST_F(Timers, UnknownMethodIsLoggedNotCalled) {
    engine->delayed().After(*rec, "Missing", 0);
    engine->log().TakeLines();
    engine->Frame(1.0 / 60);
    EXPECT_THAT(engine->log().TakeLines(), ElementsAre("No method Missing on Recorder"));
}
