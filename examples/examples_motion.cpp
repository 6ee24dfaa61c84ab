// Example scene "ExampleMotion": a button that counts taps and spins a tile, the spin's
// animation event that updates a label and bursts particles, and a row of cells to drag across
// onto a drop zone.
#include "example_components.h"
#include "examples.h"
#include "examples_common.h"
#include "platform/animation.h"
#include "platform/sound.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite_drawing.h"

using namespace examples;

namespace {
constexpr float kSpinSeconds = 0.8f;

Clip SpinClip() {
    Clip clip;
    clip.duration = kSpinSeconds;
    clip.Add("", AnimProperty::Rotation).Key(0, 0, Ease::EaseInOut).Key(kSpinSeconds, -360);
    clip.Add("", AnimProperty::Scale)
        .Key(0, 1, 1, Ease::EaseOut)
        .Key(kSpinSeconds / 2, 1.25f, 1.25f, Ease::EaseIn)
        .Key(kSpinSeconds, 1, 1);
    clip.Event(kSpinSeconds, "SpinFinished");
    return clip;
}
}  // namespace

void BuildExampleMotion(Engine&, SceneNode& root) {
    AddBackground(root);
    AddTitle(root, u"Motion and input");

    SceneNode* stage = AddCard(root, "Stage", {40, 220, 1000, 700});
    SceneNode* spinner = stage->AddChild("Spinner");
    SetRectCentred(*spinner, {380, 60, 240, 240});
    auto* tile = spinner->AddComponent<SpriteDrawing>();
    tile->shape = SpriteDrawing::Shape::RoundRect;
    tile->cornerRadius = 40;
    tile->color = kAmber;
    auto* player = spinner->AddComponent<AnimationPlayer>();
    AnimState spin;
    spin.clip = SpinClip();
    player->states["Spin"] = spin;
    auto* hooks = spinner->AddComponent<ExampleSpinHooks>();

    SceneNode* burstNode = stage->AddChild("Burst");
    burstNode->SetRect(480, 160, 40, 40);
    burstNode->order = 10;
    auto* burst = burstNode->AddComponent<ParticleBurst>();
    burst->colors = {kAmber, kTeal, kCoral, kPaper};
    burst->count = 36;
    hooks->burst.Reset(burst);

    TextLabel* count = AddText(*stage, "Count", {40, 340, 920, 80}, u"Taps: 0", 52);
    TextLabel* status =
        AddText(*stage, "Status", {40, 420, 920, 80}, u"Spins finished: 0", 44, kTeal);
    hooks->status.Reset(status);

    Button* tap = AddButton(*stage, "TapButton", {300, 540, 400, 120}, u"Tap me", kTeal);
    tap->clickSound = SoundClip{"examples/tap"};
    auto* counter = tap->node().AddComponent<ExampleCounter>();
    counter->label.Reset(count);
    counter->spinner.Reset(player);
    tap->Bind(counter, "Increment");

    SceneNode* drag = AddCard(root, "DragCard", {40, 950, 1000, 780});
    AddText(*drag, "Caption", {20, 10, 960, 60}, u"Drag across the cells, drop below", 38, kPaper);
    SceneNode* cells = drag->AddChild("Cells");
    cells->SetRect(40, 100, 920, 150);
    for (int i = 0; i < 6; ++i) {
        SceneNode* cell = cells->AddChild("Cell");
        cell->SetRect(i * 155.0f, 0, 145, 145);
        auto* pic = cell->AddComponent<Picture>();
        auto* dc = cell->AddComponent<ExampleDragCell>();
        pic->color = dc->idle;
    }
    SceneNode* zone = drag->AddChild("DropZone");
    zone->SetRect(200, 340, 600, 360);
    auto* zoneShape = zone->AddComponent<SpriteDrawing>();
    zoneShape->shape = SpriteDrawing::Shape::RoundRect;
    zoneShape->cornerRadius = 36;
    zoneShape->color = kNight;
    auto* dz = zone->AddComponent<ExampleDropZone>();
    dz->label.Reset(AddText(*zone, "Text", {20, 20, 560, 320}, u"Drop here", 44, kAmber));

    AddExampleBar(root, "ExampleMotion");
}
