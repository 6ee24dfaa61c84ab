// The Hangman board: the word panel (slots laid out last-created-first so the word reads in
// order), the keyboard panel of rows, and the templates the controller copies each round.
#include "hangman/hm_animation_functions.h"
#include "hangman/hm_game_manager.h"
#include "hangman/hm_letter.h"
#include "hangman/hm_letter_button.h"
#include "hangman_scene.h"
#include "platform/engine.h"
#include "platform/widgets/layout.h"
#include "scenes/ui_kit.h"

namespace hangman_scene {

namespace {
constexpr Vec2 kSlotSize{76, 120};
constexpr Vec2 kKeySize{124, 143};
constexpr float kKeyGap = 12;

// A one-line ink label that shrinks to fit its node: a key's letter or a slot's.
TextLabel* AddLetterText(SceneNode& node, float size) {
    auto* label = node.AddComponent<TextLabel>();
    label->font = ui::kPlainFont;
    label->fontSize = size;
    label->color = ui::kInk;
    label->wrap = false;
    label->autoSize = true;
    return label;
}

// A key's mark with its sound: pops in (the node, or its child `popTarget`) as it appears.
SceneNode* AddKeyMark(SceneNode& key, const char* name, const char* sound,
                      std::string popTarget = {}) {
    SceneNode* mark = key.AddChild(name);
    mark->Stretch();
    mark->AddComponent<SoundSource>();
    mark->AddComponent<HM_AnimationFunctions>()->sound = SoundClip{sound};
    auto* anim = mark->AddComponent<AnimationPlayer>();
    anim->states["Pop"].clip = ui::PopInClip(0.6f, 1.1f, 0.15f, 0.25f, std::move(popTarget));
    anim->initialState = "Pop";
    mark->SetActive(false);
    return mark;
}

// The circle of a right letter rings the letter.
void AddRightMark(SceneNode& key) {
    SceneNode* mark = AddKeyMark(key, "Circulo", "letter_right");
    mark->AddComponent<Picture>("Hangman/key_circle")->raycastTarget = false;
}

// A wrong letter's key greys out under a small cross in its corner, so the letters tried stay
// readable.
void AddWrongMark(SceneNode& key) {
    SceneNode* mark = AddKeyMark(key, "Cruz", "letter_wrong", "Cross");
    ui::AddPicture(*mark, "Shade", {0, 0, kKeySize.x, kKeySize.y}, "Hangman/key",
                   ui::kPanelRim.WithAlpha(0.6f), false);
    ui::AddPicture(*mark, "Cross", {kKeySize.x - 60, -8, 66, 76}, "Hangman/key_cross");
}

SceneNode* BuildKeyTemplate(Engine& engine) {
    SceneNode* key = engine.CreateTemplate("Key");
    key->size = kKeySize;
    key->AddComponent<Picture>("Hangman/key");
    key->AddComponent<Button>();
    key->AddComponent<HM_LetterButton>();
    // The cap's face sits above its darker lower edge.
    SceneNode* text = ui::AddNode(*key, "Text", {0, 4, kKeySize.x, kKeySize.y - 20});
    AddLetterText(*text, 64);
    AddRightMark(*key);
    AddWrongMark(*key);
    return key;
}

SceneNode* BuildSlotTemplate(Engine& engine) {
    SceneNode* slot = engine.CreateTemplate("Letter");
    slot->size = kSlotSize;
    AddLetterText(*slot, 80)->minFontSize = 56;
    SceneNode* line = ui::AddNode(*slot, "Line", {4, kSlotSize.y - 18, kSlotSize.x - 8, 14});
    line->AddComponent<Picture>()->raycastTarget = false;
    slot->AddComponent<HM_Letter>();
    return slot;
}

SceneNode* BuildRowTemplate(Engine& engine) {
    SceneNode* row = engine.CreateTemplate("KeyboardRow");
    row->size = {kKeyboardRect.w, kKeySize.y};
    row->AddComponent<RowLayout>()->spacing = {kKeyGap, 0};
    return row;
}
}  // namespace

void BuildBoard(Engine& engine, SceneNode& game, HM_GameManager& controller) {
    SceneNode* canvasWord = ui::AddNode(game, "CanvasWord", kWordRect);
    SceneNode* wordPanel = canvasWord->AddChild("WordPanel");
    wordPanel->Stretch(24, 0, 24, 0);
    auto* wordLayout = wordPanel->AddComponent<RowLayout>();
    wordLayout->spacing = {6, 0};
    // Slots come last character first; laid out in reverse they read in order.
    wordLayout->reversed = true;

    SceneNode* canvasKeyboard = ui::AddNode(game, "CanvasKeyboard", kKeyboardRect);
    SceneNode* keyboardPanel = canvasKeyboard->AddChild("KeyboardPanel");
    keyboardPanel->Stretch();
    auto* rows = keyboardPanel->AddComponent<RowLayout>();
    rows->vertical = true;
    rows->spacing = {0, 14};

    controller.LetterTemplate = BuildSlotTemplate(engine);
    controller.ButtonTemplate = BuildKeyTemplate(engine);
    controller.KeyboardRowTemplate = BuildRowTemplate(engine);
}

}  // namespace hangman_scene
