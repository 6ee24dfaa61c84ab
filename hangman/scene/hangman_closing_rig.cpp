// The figure and props of the closing animations, and the clip writer.
#include "hangman_closing_rig.h"

#include "platform/engine.h"
#include "platform/widgets/particle_burst.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite_drawing.h"
#include "scenes/ui_kit.h"

namespace hangman_scene::closing {

namespace {
// A prop of its own size centred on an art point; `position` then offsets it from there.
SceneNode* AddProp(SceneNode& parent, std::string name, const std::string& sprite, float cx,
                   float cy, float w, float h) {
    SceneNode* prop = parent.AddChild(std::move(name));
    // Both anchors meet in one point, given as a fraction of the art canvas, so the prop does not
    // stretch with its parent and a zero position means its rest place.
    prop->anchorMin = prop->anchorMax = {cx / kArtWidth, cy / kArtHeight};
    prop->pivot = {0.5f, 0.5f};
    prop->size = {w * kArtScale, h * kArtScale};
    // An empty sprite name leaves the node without a Picture, so the caller can add another kind
    // of drawing, as AddRocket does.
    if (!sprite.empty()) {
        auto* p = prop->AddComponent<Picture>(sprite);
        p->raycastTarget = false;
        p->preserveAspect = true;
    }
    prop->SetActive(false);
    return prop;
}

SceneNode* AddRocket(SceneNode& parent, std::string name, float cx, float cy) {
    SceneNode* rocket = AddProp(parent, std::move(name), "", cx, cy, 26, 26);
    auto* s = rocket->AddComponent<SpriteDrawing>();
    s->shape = SpriteDrawing::Shape::Circle;
    s->color = ui::kGold;
    return rocket;
}

SceneNode* AddBurst(SceneNode& parent, std::string name, float cx, float cy, Color tint) {
    SceneNode* burst = AddProp(parent, std::move(name), "Hangman/firework", cx, cy, 230, 230);
    // The Picture exists because AddProp was given a sprite name; with an empty one this lookup
    // would have nothing to find.
    burst->GetComponent<Picture>()->color = tint;
    auto* sparks = burst->AddComponent<ParticleBurst>();
    sparks->count = 28;
    sparks->minSpeed = 160;
    sparks->maxSpeed = 420;
    sparks->gravity = 380;
    sparks->particleSize = 12;
    sparks->colors = {ui::kGold, ui::kAmber, ui::kBlue, ui::kPurple, ui::kFail, ui::kSuccess};
    // The sparks need no event of their own: they start when the clip shows the burst, for Burst2
    // at 0.5 + 0.6 = 1.1 seconds.
    sparks->playOnEnable = true;
    return burst;
}
}  // namespace

// These paths must match the names given in BuildCast. IdleState walks this list, so a part left
// out would keep the pose and tint of the last clip.
const std::vector<std::string>& FigureParts() {
    static const std::vector<std::string> parts{
        "Figure",         "Figure/LegLeft",        "Figure/LegRight",
        "Figure/ArmLeft", "Figure/ArmRight",       "Figure/Body",
        "Figure/Head",    "Figure/Head/FaceHappy", "Figure/Head/FaceSad"};
    return parts;
}

const std::vector<std::string>& Props() {
    static const std::vector<std::string> props{
        "Gallows", "Hammock", "Cloud",  "Phone", "Trophy", "Rocket1", "Rocket2",   "Rocket3",
        "Burst1",  "Burst2",  "Burst3", "Piano", "NoteA",  "NoteB",   "Lightning", "Flash"};
    return props;
}

void BuildCast(SceneNode& animations) {
    // Behind the figure.
    AddCanvasPart(animations, "Gallows", "Hangman/gallows", 300, 690)->SetActive(false);
    // The sprite covers the whole art canvas, so it is placed as a canvas part with a pivot to
    // sway about. Unlike AddProp, AddCanvasPart leaves the node active, so it is hidden by hand.
    AddCanvasPart(animations, "Hammock", "Hangman/hammock", 346, 330)->SetActive(false);
    AddProp(animations, "Cloud", "Hangman/cloud", 390, 60, 260, 150);

    // The figure turns about its middle; each limb about its joint.
    SceneNode* figure = AddCanvasPart(animations, "Figure", "", 390, 380);
    // The playing drawing pivots this same sprite at the middle of its stroke (353, 524); here the
    // pivot is the joint, so Turn swings the leg instead of spinning it in place.
    AddCanvasPart(*figure, "LegLeft", "Hangman/leg_left", 388, 460);
    AddCanvasPart(*figure, "LegRight", "Hangman/leg_right", 392, 460);
    AddCanvasPart(*figure, "ArmLeft", "Hangman/arm_left", 388, 312);
    AddCanvasPart(*figure, "ArmRight", "Hangman/arm_right", 392, 312);
    AddCanvasPart(*figure, "Body", "Hangman/body", 390, 374);
    // The faces are children of the head, so they follow its turns. Both start hidden and a clip
    // shows the one it needs.
    SceneNode* head = AddCanvasPart(*figure, "Head", "Hangman/head", 390, 280);
    AddCanvasPart(*head, "FaceHappy", "Hangman/face_happy")->SetActive(false);
    AddCanvasPart(*head, "FaceSad", "Hangman/face_sad")->SetActive(false);
    // Limbs, body and head stay active in themselves, so showing "Figure" alone brings them all
    // back.
    figure->SetActive(false);

    // In front of it.
    AddProp(animations, "Phone", "Hangman/camera_phone", 476, 172, 66, 114);
    // The rest place suits a figure standing at its own place. A clip that steps the figure aside
    // by 80 must shift the trophy by 80 too, as Trofeo does.
    AddProp(animations, "Trophy", "Hangman/trophy", 470, 142, 130, 154);
    AddRocket(animations, "Rocket1", 130, 600);
    AddRocket(animations, "Rocket2", 290, 620);
    AddRocket(animations, "Rocket3", 560, 600);
    // Each burst sits where its rocket ends: Rocket1 starts at (130, 600) and moves by (-20,
    // -450), which gives (110, 150). Change a rocket's place or rise and its burst must follow.
    AddBurst(animations, "Burst1", 110, 150, Color::White());
    AddBurst(animations, "Burst2", 270, 110, Color::White());
    AddBurst(animations, "Burst3", 540, 110, Color::White());
    // The rest place is the landing place: the box's lower edge is at 478 + 225 / 2 = 590.5, and
    // the clip drops it from 700 above.
    AddProp(animations, "Piano", "Hangman/piano", 390, 478, 300, 225);
    AddProp(animations, "NoteA", "Hangman/music_note", 230, 260, 70, 90);
    AddProp(animations, "NoteB", "Hangman/music_note", 540, 210, 60, 78);
    AddProp(animations, "Lightning", "Hangman/lightning", 392, 172, 90, 180);
    // The flash lights the whole screen, not just the drawing.
    SceneNode* flash = ui::AddNode(animations, "Flash",
                                   {-kDrawingRect.x, -kDrawingRect.y, kCanvasWidth, kCanvasHeight});
    // Clips keep the flash active at alpha 0 between bursts, so it must not catch the pointer over
    // the whole screen.
    flash->AddComponent<Picture>(Color::White())->raycastTarget = false;
    flash->SetActive(false);
}

ClipWriter::ClipWriter(float duration, bool loop) {
    clip_.duration = duration;
    clip_.loop = loop;
}

// Finds the track for this target and property or adds one, so repeated calls extend a single
// track. Trofeo's three Move calls on "Figure" give one position track of 2 + 3 + 3 = 8 keys,
// written in time order.
Track& ClipWriter::TrackFor(const std::string& target, AnimProperty property) {
    for (Track& t : clip_.tracks)
        if (t.target == target && t.property == property) return t;
    return clip_.Add(target, property);
}

ClipWriter& ClipWriter::Show(const std::string& target, float at) {
    Track& t = TrackFor(target, AnimProperty::Active);
    // A track holds its first key's value before it, so a late entrance starts hidden.
    if (t.keys.empty() && at > 0) t.Key(0, 0, Ease::Step);
    t.Key(at, 1, Ease::Step);
    return *this;
}

// Adds no earlier key, so a lone Hide keeps the target hidden from the start; to be seen first, it
// needs a Show before it.
ClipWriter& ClipWriter::Hide(const std::string& target, float at) {
    TrackFor(target, AnimProperty::Active).Key(at, 0, Ease::Step);
    return *this;
}

ClipWriter& ClipWriter::Move(const std::string& target, std::initializer_list<XY> keys, Ease ease) {
    Track& t = TrackFor(target, AnimProperty::Position);
    // Offsets are scaled like the prop sizes and count from the rest place, not from the previous
    // key. Positive y is down.
    for (const XY& k : keys) t.Key(k.t, k.x * kArtScale, k.y * kArtScale, ease);
    return *this;
}

ClipWriter& ClipWriter::Turn(const std::string& target, std::initializer_list<V> keys, Ease ease) {
    Track& t = TrackFor(target, AnimProperty::Rotation);
    for (const V& k : keys) t.Key(k.t, k.v, ease);
    return *this;
}

ClipWriter& ClipWriter::Grow(const std::string& target, std::initializer_list<XY> keys, Ease ease) {
    Track& t = TrackFor(target, AnimProperty::Scale);
    // Scaling works about the pivot, so keeping the feet down takes a matching Move. In Piano the
    // figure's pivot is at y 380: a point at 590 shrinks to 380 + 210 * 0.2 = 422, and the move of
    // 168 brings it back to 590.
    for (const XY& k : keys) t.Key(k.t, k.x, k.y, ease);
    return *this;
}

ClipWriter& ClipWriter::Fade(const std::string& target, std::initializer_list<V> keys, Ease ease) {
    Track& t = TrackFor(target, AnimProperty::Alpha);
    // To hold a level, repeat it: Selfie keys the flash 0 at both 0 and 1.0, or it would brighten
    // slowly all the way to 1.05.
    for (const V& k : keys) t.Key(k.t, k.v, ease);
    return *this;
}

ClipWriter& ClipWriter::Tint(const std::string& target,
                             std::initializer_list<std::pair<float, Color>> keys) {
    Track& t = TrackFor(target, AnimProperty::Color);
    for (const auto& [at, c] : keys) t.KeyColor(at, c.r, c.g, c.b, c.a);
    return *this;
}

ClipWriter& ClipWriter::Call(float at, const std::string& method) {
    // The method is named by string, so the compiler does not catch a misspelt hook.
    clip_.Event(at, method);
    return *this;
}

AnimState ClipWriter::Done() const {
    AnimState state;
    state.clip = clip_;
    return state;
}

AnimState IdleState() {
    // One key at time 0 per track is enough to set the pose, so the clip can be very short.
    ClipWriter w(0.01f);
    for (const std::string& p : FigureParts()) {
        w.Move(p, {{0, 0, 0}}).Turn(p, {{0, 0}}).Grow(p, {{0, 1, 1}});
        // Only the figure's parts are tinted back, because Rayo chars only those; the props keep
        // the colours BuildCast gave them.
        w.Tint(p, {{0, Color::White()}});
    }
    // The flash keeps its screen-wide place; everything else goes back to its own.
    for (const std::string& p : Props())
        if (p != "Flash") w.Move(p, {{0, 0, 0}}).Turn(p, {{0, 0}}).Grow(p, {{0, 1, 1}});
    // Alpha returns to 1 because several clips end with a prop faded out. The Hide must go with
    // it, or the flash would cover the screen in white.
    for (const std::string& p : Props()) w.Fade(p, {{0, 1}}).Hide(p, 0);
    // Both faces are cleared, or a win after a loss would show the sad face along with the happy
    // one.
    w.Hide("Figure", 0).Hide("Figure/Head/FaceHappy", 0).Hide("Figure/Head/FaceSad", 0);
    return w.Done();
}

}  // namespace hangman_scene::closing
