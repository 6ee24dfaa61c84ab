// The hangman drawing: gallows, head, body, two arms and two legs on one art canvas, each shown
// by a wrong letter with a short fade-in, over a faint outline of the gallows.
#include "hangman/hm_drawing_outline.h"
#include "hangman/hm_game_manager.h"
#include "hangman_scene.h"
#include "scenes/ui_kit.h"

namespace hangman_scene {

SceneNode* AddCanvasPart(SceneNode& parent, std::string name, const std::string& sprite,
                         float pivotX, float pivotY) {
    SceneNode* part = parent.AddChild(std::move(name));
    // Stretched over the parent with no extra size: `position` is then a plain offset and
    // rotation and scale turn about the art point given.
    part->anchorMin = {0, 0};
    part->anchorMax = {1, 1};
    part->size = {0, 0};
    part->pivot = {pivotX / kArtWidth, pivotY / kArtHeight};
    if (!sprite.empty()) part->AddComponent<Picture>(sprite)->raycastTarget = false;
    return part;
}

namespace {
void AddDrawnAnimation(SceneNode& part) {
    auto* anim = part.AddComponent<AnimationPlayer>();
    AnimState draw;
    draw.clip.duration = 0.25f;
    draw.clip.Add("", AnimProperty::Alpha).Key(0, 0, Ease::EaseOut).Key(0.25f, 1);
    draw.clip.Add("", AnimProperty::Scale).Key(0, 1.1f, 1.1f, Ease::EaseOut).Key(0.25f, 1, 1);
    anim->states["Draw"] = draw;
    anim->initialState = "Draw";
}
}  // namespace

void BuildDrawing(SceneNode& game, HM_GameManager& controller) {
    SceneNode* drawing = ui::AddNode(game, "Drawing", kDrawingRect);
    struct PartArt {
        const char* name;
        const char* sprite;
        float pivotX, pivotY;  // the middle of the stroke, so the pop stays in place
    };
    const PartArt parts[] = {
        {"Gallows", "Hangman/gallows", 300, 400},    {"Head", "Hangman/head", 390, 228},
        {"Body", "Hangman/body", 390, 374},          {"ArmLeft", "Hangman/arm_left", 357, 358},
        {"ArmRight", "Hangman/arm_right", 423, 358}, {"LegLeft", "Hangman/leg_left", 353, 524},
        {"LegRight", "Hangman/leg_right", 427, 524},
    };
    // Under the parts: the faint gallows that stands in until the real one is drawn.
    auto* outline = AddCanvasPart(*drawing, "Outline", "Hangman/gallows_outline")
                        ->AddComponent<HM_DrawingOutline>();
    for (const PartArt& p : parts) {
        SceneNode* part = AddCanvasPart(*drawing, p.name, p.sprite, p.pivotX, p.pivotY);
        AddDrawnAnimation(*part);
        part->SetActive(false);
        controller.hangmanParts.emplace_back(part);
    }
    outline->gallows = controller.hangmanParts.front();
}

}  // namespace hangman_scene
