// Engine costs: an idle frame of a large tree, and copying a template.
#include <benchmark/benchmark.h>

#include "platform/headless/headless.h"
#include "platform/render_list.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/text_label.h"

namespace {
std::unique_ptr<Engine> NewEngine() {
    return MakeHeadlessEngine({QUARTET_BENCH_RESOURCES, std::nullopt, "English"});
}

// Two thousand nodes in panels of twenty, each drawing a picture or a label.
void BuildBigTree(Engine& e) {
    for (int p = 0; p < 100; ++p) {
        SceneNode* panel = e.sceneRoot().AddChild("Panel");
        panel->SetRect(0, static_cast<float>(p * 19), 1080, 19);
        for (int i = 0; i < 19; ++i) {
            SceneNode* n = panel->AddChild("Item");
            n->SetRect(static_cast<float>(i * 56), 0, 50, 19);
            if (i % 2)
                n->AddComponent<Picture>("UI/button");
            else
                n->AddComponent<TextLabel>()->SetText(u"Quartet");
        }
    }
}
}  // namespace

static void BM_IdleFrame2000Nodes(benchmark::State& state) {
    auto e = NewEngine();
    BuildBigTree(*e);
    e->Frame(0);
    for (auto _ : state) e->Frame(1.0 / 60);
}
BENCHMARK(BM_IdleFrame2000Nodes)->Unit(benchmark::kMicrosecond);

// What a backend adds to a frame: the drawing order and its fingerprint.
static void BM_IdleFrameWithRedrawCheck2000Nodes(benchmark::State& state) {
    auto e = NewEngine();
    BuildBigTree(*e);
    e->Frame(0);
    uint64_t last = 0;
    for (auto _ : state) {
        e->Frame(1.0 / 60);
        uint64_t sig = VisualSignature(DrawOrder(*e));
        benchmark::DoNotOptimize(sig != last);
        last = sig;
    }
}
BENCHMARK(BM_IdleFrameWithRedrawCheck2000Nodes)->Unit(benchmark::kMicrosecond);

static void BM_Instantiate20NodeTemplate(benchmark::State& state) {
    auto e = NewEngine();
    SceneNode* tmpl = e->CreateTemplate("Key");
    for (int i = 0; i < 19; ++i) {
        SceneNode* c = tmpl->AddChild("Part");
        c->AddComponent<Picture>("UI/button");
    }
    SceneNode* parent = e->sceneRoot().AddChild("Keyboard");
    for (auto _ : state) {
        SceneNode* copy = e->Instantiate(*tmpl, *parent);
        state.PauseTiming();
        e->DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate20NodeTemplate)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
